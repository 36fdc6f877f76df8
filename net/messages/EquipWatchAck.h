#pragma once

#include <string>
#include <vector>

#include "data/team/MsgEquip.h"
#include "net/messages/RecordFields.h"

namespace varnos::Message {

// The record of a piece another player's partner wears, to be shown.
class EquipWatchAck : public SCNetMsgBaseAck {
 public:
  EquipWatchAck() { SetTag("sEquipWatch"); }

  MsgEquip info;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    info = RecordFields::At<MsgEquip>(TextAt(parts, 0), 0, "an equipment record");
  }
};

}  // namespace varnos::Message
