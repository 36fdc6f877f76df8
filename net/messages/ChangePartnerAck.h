#pragma once

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The lead partner change was taken; it carries nothing (the new leader arrives as a team
// attribute).
class ChangePartnerAck : public SCNetMsgBaseAck {
 public:
  ChangePartnerAck() { SetTag("sChangePartner"); }

 protected:
  void OnDeserialize(const std::vector<std::string>& /*parts*/) override {}
};

}  // namespace varnos::Message
