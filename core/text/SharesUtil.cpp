/*
 * Parses separated text into lists, ordered maps and a vector. The parsers split first, dropping
 * empty fields, and then convert the pieces. They differ in how they treat a bad number: the
 * 32-bit list skips it, while the other numeric ones throw FormatError through the Strict helpers,
 * so the caller gets no partial result.
 */
#include "core/text/SharesUtil.h"

#include <optional>

#include "core/base/FormatError.h"
#include "core/base/Parse.h"
#include "platform/base/Text.h"

namespace varnos {
namespace {

// Every split drops empty fields: an empty field is one that was left out.
constexpr engine::EmptyFields kDropEmpty = engine::EmptyFields::Drop;

// Turns the parser's empty result into an exception, quoting the field so that the message shows
// which piece of the text failed.
std::int32_t StrictInt32(std::string_view field) {
  if (auto v = Parse::Int32(field)) return *v;
  throw FormatError("\"" + std::string(field) + "\" is not a 32-bit integer");
}

std::int64_t StrictInt64(std::string_view field) {
  if (auto v = Parse::Int64(field)) return *v;
  throw FormatError("\"" + std::string(field) + "\" is not a 64-bit integer");
}

float StrictFloat(std::string_view field) {
  if (auto v = Parse::Float(field)) return *v;
  throw FormatError("\"" + std::string(field) + "\" is not a number");
}

// Shared by the map getters, which differ only in their types and the converters passed in. With
// "|" between entries and ":" within them, "1:10|2|3:30:9" gives 1 to 10 and 3 to 30: the entry
// with one field is skipped and a third field is ignored.
template <class K, class V, class KeyOf, class ValueOf>
OrderedMap<K, V> Dictionary(std::string_view text, std::string_view entrySeparators,
                            std::string_view pairSeparators, KeyOf keyOf, ValueOf valueOf) {
  OrderedMap<K, V> map;
  for (std::string_view entry : engine::Split(text, entrySeparators, kDropEmpty)) {
    std::vector<std::string_view> pair = engine::Split(entry, pairSeparators, kDropEmpty);
    // Empty fields are gone by now, so ":10" counts as one field and is skipped too, before a
    // conversion could throw.
    if (pair.size() < 2) continue;
    K key = keyOf(pair[0]);
    map.Set(key, valueOf(pair[1]));
  }
  return map;
}

std::string Text(std::string_view field) { return std::string(field); }

}  // namespace

std::vector<std::int32_t> SharesUtil::GetIntListByComma(std::string_view text) {
  std::vector<std::int32_t> list;
  for (std::string_view field : engine::Split(text, defineCommaSplitChar, kDropEmpty)) {
    // A bad field leaves no gap or placeholder: "5", "x", "7" gives 5 and 7, so positions in the
    // list may not match those in the text.
    if (std::optional<std::int32_t> v = Parse::Int32(field)) list.push_back(*v);
  }
  return list;
}

std::vector<std::string> SharesUtil::GetStringListByComma(std::string_view text) {
  std::vector<std::string> list;
  for (std::string_view field : engine::Split(text, defineCommaSplitChar, kDropEmpty))
    list.emplace_back(field);
  return list;
}

std::vector<std::int64_t> SharesUtil::GetLongListByComma(std::string_view text) {
  std::vector<std::int64_t> list;
  for (std::string_view field : engine::Split(text, defineCommaSplitChar, kDropEmpty))
    list.push_back(StrictInt64(field));
  return list;
}

std::vector<float> SharesUtil::GetFloatListByComma(std::string_view text) {
  std::vector<float> list;
  for (std::string_view field : engine::Split(text, defineCommaSplitChar, kDropEmpty))
    list.push_back(StrictFloat(field));
  return list;
}

OrderedMap<std::int32_t, std::int32_t> SharesUtil::GetIntDic(std::string_view text,
                                                             std::string_view entrySeparators,
                                                             std::string_view pairSeparators) {
  return Dictionary<std::int32_t, std::int32_t>(text, entrySeparators, pairSeparators, StrictInt32,
                                                StrictInt32);
}

OrderedMap<std::int32_t, std::int64_t> SharesUtil::GetIntLongDic(std::string_view text,
                                                                 std::string_view entrySeparators,
                                                                 std::string_view pairSeparators) {
  return Dictionary<std::int32_t, std::int64_t>(text, entrySeparators, pairSeparators, StrictInt32,
                                                StrictInt64);
}

OrderedMap<std::string, std::string> SharesUtil::GetStringDic(std::string_view text,
                                                              std::string_view entrySeparators,
                                                              std::string_view pairSeparators) {
  return Dictionary<std::string, std::string>(text, entrySeparators, pairSeparators, Text, Text);
}

engine::Vector3 SharesUtil::GetPositonByString(std::string_view text) {
  std::vector<std::string_view> fields = engine::Split(text, defineCommaSplitChar, kDropEmpty);
  // Dropped empty fields do not hold their place: "1", "", "2" count as two and give the zero
  // vector. Fields after the third are ignored without being parsed, but a bad one among the first
  // three throws.
  if (fields.size() < 3) return engine::Vector3::zero();
  return {StrictFloat(fields[0]), StrictFloat(fields[1]), StrictFloat(fields[2])};
}

}  // namespace varnos
