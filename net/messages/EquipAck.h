#pragma once

#include <string>
#include <vector>

#include "data/team/MsgEquip.h"
#include "net/messages/RecordFields.h"

namespace varnos::Message {

// One piece of equipment added (a piece already known is ignored).
class EquipAck : public SCNetMsgBaseAck {
 public:
  EquipAck() { SetTag("sEquip"); }

  MsgEquip info;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    info = RecordFields::At<MsgEquip>(TextAt(parts, 0), 0, "an equipment record");
  }
};

}  // namespace varnos::Message
