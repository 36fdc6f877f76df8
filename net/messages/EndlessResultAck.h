#pragma once

#include <cstdint>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// An endless run ended at a rank.
class EndlessResultAck : public SCNetMsgBaseAck {
 public:
  EndlessResultAck() { SetTag("sEndlessResult"); }

  std::int32_t rank = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override { rank = IntAt(parts, 0); }
};

}  // namespace varnos::Message
