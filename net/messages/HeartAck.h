#pragma once

#include <cstdint>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The serial of the heartbeat answered.
class HeartAck : public SCNetMsgBaseAck {
 public:
  HeartAck() { SetTag("sHeart"); }

  std::uint64_t idx = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override { idx = ULongAt(parts, 0); }
};

}  // namespace varnos::Message
