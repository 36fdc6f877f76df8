#pragma once

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The wait for an opponent has ended without a match.
class GloryWarMatchCancelAck : public SCNetMsgBaseAck {
 public:
  GloryWarMatchCancelAck() { SetTag("sGloryWarMatchCancel"); }

 protected:
  void OnDeserialize(const std::vector<std::string>& /*parts*/) override {}
};

}  // namespace varnos::Message
