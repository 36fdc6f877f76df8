#pragma once

#include <cstdint>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The server took a mob's kill (its fields are not used).
class KillMobAck : public SCNetMsgBaseAck {
 public:
  KillMobAck() { SetTag("sKillMob"); }

  std::int32_t configId = 0;
  std::int32_t hashID = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    configId = IntAt(parts, 0);
    hashID = IntAt(parts, 1);
  }
};

}  // namespace varnos::Message
