/*
 * Carries one partner record to its handler, parsed while the line is deserialized, so the handler
 * never sees a malformed one.
 */
#pragma once

#include <string>
#include <vector>

#include "data/team/MsgPartner.h"
#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// One partner added or updated: one MsgPartner record.
class PartnerAck : public SCNetMsgBaseAck {
 public:
  PartnerAck() { SetTag("sPartner"); }

  MsgPartner info;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    auto partner = MsgPartner::Parse(TextAt(parts, 0));
    // Thrown before the move, so a bad record leaves info as it was.
    if (!partner) throw MsgFieldError("field 0 is not a partner record");
    info = std::move(*partner);
  }
};

}  // namespace varnos::Message
