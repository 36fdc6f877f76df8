/*
 * Turns the first field of an "sItem" line into one MsgItem record, which stays in info for the
 * message's handler to read.
 */
#pragma once

#include <string>
#include <vector>

#include "data/team/MsgItem.h"
#include "net/messages/RecordFields.h"

namespace varnos::Message {

// One bag item changed or added.
class ItemAck : public SCNetMsgBaseAck {
 public:
  ItemAck() { SetTag("sItem"); }

  MsgItem info;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    info = RecordFields::At<MsgItem>(TextAt(parts, 0), 0, "an item record");
  }
};

}  // namespace varnos::Message
