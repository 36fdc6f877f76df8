#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace varnos {

// An ability of a partner as the server sends it, three parts joined by ",": its own 64-bit id
// (the partner's id times 100 plus a number), the AbilityData row and the level.
struct MsgAbility {
  std::int64_t id = 0;
  std::int32_t configID = 0;
  std::int32_t level = 0;

  // nullopt (the record refused whole) with fewer than three parts or one that is no integer.
  static std::optional<MsgAbility> Parse(std::string_view text);
};

}  // namespace varnos
