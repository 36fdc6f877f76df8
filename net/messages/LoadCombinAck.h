#pragma once

#include <string>
#include <vector>

#include "data/team/MsgCombin.h"
#include "net/messages/RecordFields.h"

namespace varnos::Message {

// The learned recipes at login: MsgCombin records joined by "|", "0" for none; parsed
// whole before it is applied.
class LoadCombinAck : public SCNetMsgBaseAck {
 public:
  LoadCombinAck() { SetTag("sLoadCombin"); }

  std::vector<MsgCombin> info;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    info = RecordFields::ListAt<MsgCombin>(TextAt(parts, 0), 0, "|", "a list of recipe records");
  }
};

}  // namespace varnos::Message
