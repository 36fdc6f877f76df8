#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// An achievement has just been finished: its unlock pop-up shows.
class AchievementFinishAck : public SCNetMsgBaseAck {
 public:
  AchievementFinishAck() { SetTag("sAchievementFinish"); }

  std::int32_t id = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override { id = IntAt(parts, 0); }
};

}  // namespace varnos::Message
