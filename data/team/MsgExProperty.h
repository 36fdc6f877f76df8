#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace varnos {

// One property line of an equipment record: an EquipExPropertyData row and its value, written
// "configID,value".
struct MsgExProperty {
  std::int32_t configID = 0;
  std::int32_t value = 0;

  // Parts that are no integer are skipped before the two are taken; nullopt with fewer than two.
  static std::optional<MsgExProperty> Parse(std::string_view text);
  // Entries joined by ";", "0" for none; nullopt when an entry is malformed.
  static std::optional<std::vector<MsgExProperty>> ParseList(std::string_view text);
};

}  // namespace varnos
