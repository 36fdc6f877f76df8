#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Format.h"
#include "core/base/OrderedMap.h"
#include "platform/base/Vector3.h"

namespace varnos {

// Taking packed text fields apart and putting them together. Every split drops empty fields (so
// leading, trailing and doubled separators give no element) and keeps fields untrimmed; an
// empty text gives an empty result. "0" has no special meaning here. Separator arguments are
// sets: the text is split at any of their characters.
//
// The lenient operation skips fields that are not numbers; the strict ones throw FormatError to
// their caller (no partial result).
class SharesUtil {
 public:
  static constexpr std::string_view defineCommaSplitChar = ",";
  static constexpr std::string_view defineSemicolonSplitChar = ";";
  static constexpr std::string_view defineAndSplitChar = "&";
  static constexpr std::string_view defineStarSplitChar = "*";
  static constexpr std::string_view defineMailSplitChar = "@";
  static constexpr std::string_view defineColonSplitChar = ":";
  static constexpr std::string_view defineColumnSplitChar = "|";
  static constexpr std::string_view defineMsgSplitChar = "&";

  // Lenient: fields that are not 32-bit integers are skipped.
  static std::vector<std::int32_t> GetIntListByComma(std::string_view text);
  static std::vector<std::string> GetStringListByComma(std::string_view text);
  // Strict.
  static std::vector<std::int64_t> GetLongListByComma(std::string_view text);
  // Strict; "." is the decimal point.
  static std::vector<float> GetFloatListByComma(std::string_view text);

  // Entries split at entrySeparators, each split at pairSeparators: an entry with fewer than two
  // fields is skipped, fields after the second are ignored, a repeated key takes the later value
  // (keeping its first place). Keys and values are strict.
  static OrderedMap<std::int32_t, std::int32_t> GetIntDic(std::string_view text,
                                                          std::string_view entrySeparators,
                                                          std::string_view pairSeparators);
  static OrderedMap<std::int32_t, std::int64_t> GetIntLongDic(std::string_view text,
                                                              std::string_view entrySeparators,
                                                              std::string_view pairSeparators);
  static OrderedMap<std::string, std::string> GetStringDic(std::string_view text,
                                                           std::string_view entrySeparators,
                                                           std::string_view pairSeparators);

  // "x,y,z": with three or more fields the first three (strict), else the zero point.
  static engine::Vector3 GetPositonByString(std::string_view text);

  // The elements' texts with the separator before every element but the first.
  template <class T>
  static std::string ToStr(const std::vector<T>& list, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (i > 0) out += separator;
      out += Format::Value(FormatArg(list[i]));
    }
    return out;
  }
  // Like ToStr, but a separator only follows text already written, so leading empty texts leave
  // none behind.
  template <class T>
  static std::string GetStringByList(const std::vector<T>& list, std::string_view separator) {
    std::string out;
    for (const T& item : list) {
      if (!out.empty()) out += separator;
      out += Format::Value(FormatArg(item));
    }
    return out;
  }
  template <class T>
  static void AddItemToList(const std::vector<T>& source, std::vector<T>& destination) {
    destination.insert(destination.end(), source.begin(), source.end());
  }
};

}  // namespace varnos
