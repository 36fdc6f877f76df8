/*
 * Carries the server's confirmation that an award was taken, reading the achievement's id from the
 * first field of the line into id.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// An achievement's award was taken.
class AchievementAwardAck : public SCNetMsgBaseAck {
 public:
  AchievementAwardAck() { SetTag("sAchievementAward"); }

  std::int32_t id = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override { id = IntAt(parts, 0); }
};

}  // namespace varnos::Message
