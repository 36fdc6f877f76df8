#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// A collected mercenary award: "0" or "item,count" pairs joined by ";".
class MercenaryAwardAck : public SCNetMsgBaseAck {
 public:
  MercenaryAwardAck() { SetTag("sMercenaryAward"); }

  std::string info;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override { info = TextAt(parts, 0); }
};

}  // namespace varnos::Message
