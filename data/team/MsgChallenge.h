#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace varnos {

// A challenge's progress as the server sends it.
struct MsgChallenge {
  std::int32_t configID = 0;
  bool hasChallenge = false;
  bool hasAward = false;
  std::int32_t combatCount = 0;
};

}  // namespace varnos
