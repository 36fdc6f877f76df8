#pragma once

#include <cstdint>

namespace varnos {

// The round counters of a map that the portal request reports to the server: rounds the
// player's side and the other camps have begun.
struct ServerCheckInfo {
  std::int32_t myround = 0;
  std::int32_t otherround = 0;
};

}  // namespace varnos
