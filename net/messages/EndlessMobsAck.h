#pragma once

#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The mobs the server makes on an endless floor: "id,count;...", "0" for none.
class EndlessMobsAck : public SCNetMsgBaseAck {
 public:
  EndlessMobsAck() { SetTag("sEndlessMobs"); }

  std::string randomMobs;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    randomMobs = TextAt(parts, 0);
  }
};

}  // namespace varnos::Message
