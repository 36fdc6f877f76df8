#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// An operation one side bought, with what the server drew for it (a buff or a monster id).
class GloryWarOpTypeAck : public SCNetMsgBaseAck {
 public:
  GloryWarOpTypeAck() { SetTag("sGloryWarOpType"); }

  std::int32_t type = 0;
  std::int32_t param = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    type = IntAt(parts, 0);
    param = IntAt(parts, 1);
  }
};

}  // namespace varnos::Message
