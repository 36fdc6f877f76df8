#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace varnos {

// A learned recipe as the server sends it: seven integers joined by ",": configID, level, up
// (the upgrade stage), makeLevel, makeExp, useLevel, useExp.
struct MsgCombin {
  std::int32_t configID = 0;
  std::int32_t level = 1;
  std::int32_t up = 1;
  std::int32_t makeLevel = 0;
  std::int32_t makeExp = 0;
  std::int32_t useLevel = 0;
  std::int32_t useExp = 0;

  // nullopt (the record refused whole) with fewer than seven parts or one that is no integer.
  static std::optional<MsgCombin> Parse(std::string_view text);
};

}  // namespace varnos
