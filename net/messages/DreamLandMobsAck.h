#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// A dreamland run's objects: its data id and the groups (mobs, mobs, walls, NPCs) joined by "|", a
// group "0" empty, entries "config,objId[,name]" joined by ";".
class DreamLandMobsAck : public SCNetMsgBaseAck {
 public:
  DreamLandMobsAck() { SetTag("sDreamLandMobs"); }

  std::int32_t id = 0;
  std::string randomMobs;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    id = IntAt(parts, 0);
    randomMobs = TextAt(parts, 1);
  }
};

}  // namespace varnos::Message
