#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnos {

// A brave task on offer from another player.
struct MsgBraveTask {
  std::int64_t id = 0;
  std::int32_t configID = 0;
  std::string releaserName;
  std::int32_t waitingNumber = 0;

  // The fields joined by "," (empty ones dropped); nothing when one is missing or malformed.
  static std::optional<MsgBraveTask> Parse(std::string_view text);
};

}  // namespace varnos
