/*
 * Carries no data: the parts are ignored, and the arrival of the line is the whole message.
 */
#pragma once

#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The equipment was repaired.
class RepairEquipAck : public SCNetMsgBaseAck {
 public:
  RepairEquipAck() { SetTag("sRepairEquip"); }

 protected:
  void OnDeserialize(const std::vector<std::string>&) override {}
};

}  // namespace varnos::Message
