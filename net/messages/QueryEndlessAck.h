#pragma once

#include <cstdint>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// A town's endless state: best and current floor, current rank, the town of the last run (0 for
// none) and the seconds left.
class QueryEndlessAck : public SCNetMsgBaseAck {
 public:
  QueryEndlessAck() { SetTag("sQueryEndless"); }

  std::int32_t historyFloor = 0;
  std::int32_t nowFloor = 0;
  std::int32_t nowRank = 0;
  std::int32_t lastTownNumber = 0;
  std::int32_t leftTime = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    historyFloor = IntAt(parts, 0);
    nowFloor = IntAt(parts, 1);
    nowRank = IntAt(parts, 2);
    lastTownNumber = IntAt(parts, 3);
    leftTime = IntAt(parts, 4);
  }
};

}  // namespace varnos::Message
