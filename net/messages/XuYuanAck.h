#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The outcome of a wish: 1 granted and 2 refused (each with the gold it concerns), 0 a bad
// omen; any other type shows nothing.
class XuYuanAck : public SCNetMsgBaseAck {
 public:
  XuYuanAck() { SetTag("sXuYuan"); }

  std::int32_t type = 0;
  std::int32_t gold = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    type = IntAt(parts, 0);
    gold = IntAt(parts, 1);
  }
};

}  // namespace varnos::Message
