#pragma once

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The mail lines of the box are all sent.
class MailEndAck : public SCNetMsgBaseAck {
 public:
  MailEndAck() { SetTag("sMailEnd"); }

 protected:
  void OnDeserialize(const std::vector<std::string>& /*parts*/) override {}
};

}  // namespace varnos::Message
