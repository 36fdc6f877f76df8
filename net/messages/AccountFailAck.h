#pragma once

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The login was refused. No handler is registered for it: the line is ignored.
class AccountFailAck : public SCNetMsgBaseAck {
 public:
  AccountFailAck() { SetTag("sAccountFail"); }

 protected:
  void OnDeserialize(const std::vector<std::string>&) override {}
};

}  // namespace varnos::Message
