/*
 * Reads "configID,value" pairs, singly or as a list that one bad entry refuses.
 */
#include "data/team/MsgExProperty.h"

#include "core/base/Parse.h"
#include "platform/base/Text.h"

namespace varnos {

std::optional<MsgExProperty> MsgExProperty::Parse(std::string_view text) {
  std::int32_t numbers[2] = {0, 0};
  int found = 0;
  for (std::string_view part : engine::Split(text, ",", engine::EmptyFields::Drop)) {
    auto n = Parse::Int32(part);
    // "x,5,7" gives 5 and 7, while "5,x" gives nothing.
    if (!n) continue;
    numbers[found++] = *n;
    // Returning at the second integer also keeps found within the two-element array.
    if (found == 2) return MsgExProperty{numbers[0], numbers[1]};
  }
  return std::nullopt;
}

std::optional<std::vector<MsgExProperty>> MsgExProperty::ParseList(std::string_view text) {
  std::vector<MsgExProperty> list;
  if (text == "0") return list;
  for (std::string_view entry : engine::Split(text, ";", engine::EmptyFields::Drop)) {
    auto property = Parse(entry);
    if (!property) return std::nullopt;
    list.push_back(*property);
  }
  return list;
}

}  // namespace varnos
