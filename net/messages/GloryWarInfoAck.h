#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// One side's monster level and count in the glory war, named by the player's id.
class GloryWarInfoAck : public SCNetMsgBaseAck {
 public:
  GloryWarInfoAck() { SetTag("sGloryWarInfo"); }

  std::int64_t id = 0;
  std::int32_t level = 0;
  std::int32_t count = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    id = LongAt(parts, 0);
    level = IntAt(parts, 1);
    count = IntAt(parts, 2);
  }
};

}  // namespace varnos::Message
