#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// One quick-bar slot (counted from 1) and its item, 0 or an unknown id for none.
class QuickBarAck : public SCNetMsgBaseAck {
 public:
  QuickBarAck() { SetTag("sQuickBar"); }

  std::int32_t pos = 0;
  std::int64_t id = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    pos = IntAt(parts, 0);
    id = LongAt(parts, 1);
  }
};

}  // namespace varnos::Message
