#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace varnos {

// A brave task on offer from another player.
struct MsgBraveTask {
  std::int64_t id = 0;
  std::int32_t configID = 0;
  std::string releaserName;
  std::int32_t waitingNumber = 0;
};

}  // namespace varnos
