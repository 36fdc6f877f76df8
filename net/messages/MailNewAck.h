#pragma once

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// Unread mail waits.
class MailNewAck : public SCNetMsgBaseAck {
 public:
  MailNewAck() { SetTag("sMailNew"); }

 protected:
  void OnDeserialize(const std::vector<std::string>& /*parts*/) override {}
};

}  // namespace varnos::Message
