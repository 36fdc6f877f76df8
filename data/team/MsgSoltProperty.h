#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace varnos {

// One rune socket of an equipment piece, written "soltColor,configID,propertys": the socket's
// colour, the rune item set in it (0 for an empty socket) and the SlotPropertyData ids it gives,
// joined by ";" ("0" for none).
struct MsgSoltProperty {
  std::int32_t soltColor = 0;
  std::int32_t configID = 0;
  std::vector<std::int32_t> propertys;

  // nullopt (the record refused whole) with fewer than three parts or a part that is no integer.
  static std::optional<MsgSoltProperty> Parse(std::string_view text);
};

}  // namespace varnos
