#pragma once

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The mail box is emptied before it is sent again.
class MailClearAck : public SCNetMsgBaseAck {
 public:
  MailClearAck() { SetTag("sMailClear"); }

 protected:
  void OnDeserialize(const std::vector<std::string>& /*parts*/) override {}
};

}  // namespace varnos::Message
