#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace varnos {

// One achievement as the server lists it: "id,progress,taken", taken true only for "1".
struct MsgAchievement {
  std::int32_t configID = 0;
  std::int32_t progress = 0;
  bool reward = false;

  // Nothing for fewer than three fields (empty ones dropped) or a number that does not parse.
  static std::optional<MsgAchievement> Parse(std::string_view text);
};

}  // namespace varnos
