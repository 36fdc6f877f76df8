#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// A partner read more of a property book: the partner, the book and how many more.
class PropBookAck : public SCNetMsgBaseAck {
 public:
  PropBookAck() { SetTag("sPropBook"); }

  std::int64_t id = 0;
  std::int32_t config = 0;
  std::int32_t num = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    id = LongAt(parts, 0);
    config = IntAt(parts, 1);
    num = IntAt(parts, 2);
  }
};

}  // namespace varnos::Message
