#pragma once

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The formation changed on the server; it carries nothing.
class FormationAck : public SCNetMsgBaseAck {
 public:
  FormationAck() { SetTag("sFormation"); }

 protected:
  void OnDeserialize(const std::vector<std::string>& /*parts*/) override {}
};

}  // namespace varnos::Message
