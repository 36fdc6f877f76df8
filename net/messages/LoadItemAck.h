#pragma once

#include <string>
#include <vector>

#include "data/team/MsgItem.h"
#include "net/messages/RecordFields.h"

namespace varnos::Message {

// The bag's items at login: MsgItem records joined by "|", "0" for none. The list is
// parsed whole before it is applied, so one bad record leaves it all unapplied.
class LoadItemAck : public SCNetMsgBaseAck {
 public:
  LoadItemAck() { SetTag("sLoadItem"); }

  std::vector<MsgItem> info;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    info = RecordFields::ListAt<MsgItem>(TextAt(parts, 0), 0, "|", "a list of item records");
  }
};

}  // namespace varnos::Message
