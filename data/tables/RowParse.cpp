/*
 * Turns packed column text into integers for row loading, giving back either the complete result
 * or an empty one. Both parsers send their failures through Report, which shortens the quoted text
 * and logs it, and then return normally so that loading can go on.
 */
#include "data/tables/RowParse.h"

#include <optional>
#include <string>

#include "core/base/Debuger.h"
#include "core/base/FormatError.h"
#include "core/base/Parse.h"
#include "core/text/SharesUtil.h"
#include "platform/base/Text.h"

namespace varnos {
namespace {

constexpr int kTableLayer = 5;
// Table texts are untrusted and may be long (and a parse error quotes them): messages show
// their start.
constexpr std::size_t kShownText = 80;

// A text of 100 characters comes out as its first 80 plus "...", while one of exactly 80 is
// returned whole.
std::string Shown(std::string_view text) {
  std::string shown(text.substr(0, kShownText));
  if (text.size() > kShownText) shown += "...";
  return shown;
}

}  // namespace

OrderedMap<std::int32_t, std::int32_t> RowParse::IntDic(std::string_view text,
                                                        std::string_view rowClass, std::int32_t id,
                                                        std::string_view column) {
  try {
    return SharesUtil::GetIntDic(text, SharesUtil::defineSemicolonSplitChar,
                                 SharesUtil::defineCommaSplitChar);
  } catch (const FormatError& e) {
    // Only FormatError is handled; another exception type would pass through to the caller.
    Report(rowClass, id, column, text, e.what());
    return {};
  }
}

std::vector<std::int32_t> RowParse::IntList(std::string_view text, std::string_view rowClass,
                                            std::int32_t id, std::string_view column) {
  std::vector<std::int32_t> list;
  for (std::string_view field :
       engine::Split(text, SharesUtil::defineCommaSplitChar, engine::EmptyFields::Drop)) {
    std::optional<std::int32_t> value = Parse::Int32(field);
    if (!value) {
      Report(rowClass, id, column, text, "\"" + std::string(field) + "\" is not an integer");
      // Drops what was already collected: "3,x,7" gives an empty list, not 3 alone, while "3,,7"
      // gives 3 and 7.
      return {};
    }
    list.push_back(*value);
  }
  return list;
}

void RowParse::Report(std::string_view rowClass, std::int32_t id, std::string_view column,
                      std::string_view text, std::string_view problem) {
  // The problem is shortened as well as the text, because it can quote the column in turn.
  Debuger::LogError(std::string(rowClass) + " id = " + std::to_string(id) + ": " +
                        std::string(column) + " \"" + Shown(text) + "\": " + Shown(problem) +
                        "; left empty",
                    kTableLayer);
}

}  // namespace varnos
