#pragma once

#include <string>
#include <vector>

#include "data/team/MsgEquip.h"
#include "net/messages/RecordFields.h"

namespace varnos::Message {

// Every piece of equipment at login: MsgEquip records joined by "|", "0" for none;
// parsed whole before it is applied.
class LoadEquipAck : public SCNetMsgBaseAck {
 public:
  LoadEquipAck() { SetTag("sLoadEquip"); }

  std::vector<MsgEquip> info;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    info = RecordFields::ListAt<MsgEquip>(TextAt(parts, 0), 0, "|", "a list of equipment records");
  }
};

}  // namespace varnos::Message
