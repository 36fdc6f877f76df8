#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace varnos {

// The hang-up spots running on the server, 0 for an empty slot.
struct HangUpAck {
  std::int32_t config1 = 0;
  std::int32_t config2 = 0;
  std::int32_t config3 = 0;
};

}  // namespace varnos
