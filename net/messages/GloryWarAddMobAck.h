#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// Monsters of the player's own level join the player's map.
class GloryWarAddMobAck : public SCNetMsgBaseAck {
 public:
  GloryWarAddMobAck() { SetTag("sGloryWarAddMob"); }

  std::int32_t count = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override { count = IntAt(parts, 0); }
};

}  // namespace varnos::Message
