/*
 * Carries a learned recipe, parsed into a MsgCombin while the line is deserialized, so handlers
 * receive the finished record.
 */
#pragma once

#include <string>
#include <vector>

#include "data/team/MsgCombin.h"
#include "net/messages/RecordFields.h"

namespace varnos::Message {

// A recipe was learned.
class CombinAck : public SCNetMsgBaseAck {
 public:
  CombinAck() { SetTag("sCombin"); }

  MsgCombin info;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    // The second 0 repeats the field's position for the parser, so keep both indexes equal.
    info = RecordFields::At<MsgCombin>(TextAt(parts, 0), 0, "a recipe record");
  }
};

}  // namespace varnos::Message
