#pragma once

#include <cstdint>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// A map or combat item's use: its configuration id, the target cell and the result for the round
// controller.
class UseCombatItemAck : public SCNetMsgBaseAck {
 public:
  UseCombatItemAck() { SetTag("sUseCombatItem"); }

  std::int32_t configID = 0;
  std::int32_t xpos = 0;
  std::int32_t ypos = 0;
  std::int32_t result = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    configID = IntAt(parts, 0);
    xpos = IntAt(parts, 1);
    ypos = IntAt(parts, 2);
    result = IntAt(parts, 3);
  }
};

}  // namespace varnos::Message
