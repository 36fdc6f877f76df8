#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace varnos {

// A challenge's progress as the server sends it: "id,passed,awarded,count", a flag true only
// when it is "1".
struct MsgChallenge {
  std::int32_t configID = 0;
  bool hasChallenge = false;
  bool hasAward = false;
  std::int32_t combatCount = 0;

  // Nothing for fewer than four fields (empty ones dropped) or a number that does not parse.
  static std::optional<MsgChallenge> Parse(std::string_view text);
};

}  // namespace varnos
