#pragma once

#include <cstdint>
#include <vector>

#include "net/messages/MsgRank.h"

namespace varnos {

// One cached ranking list: its rows in ranking order, the player's own place (below 1 when not
// ranked) and the real time since start-up when it arrived.
struct RankFullData {
  std::vector<MsgRank> rankInfo;
  std::int32_t myRank = 0;
  float lastQueryTime = 0;
};

}  // namespace varnos
