#pragma once

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The team rested at the inn; it carries nothing.
class PartnerSleepAck : public SCNetMsgBaseAck {
 public:
  PartnerSleepAck() { SetTag("sPartnerSleep"); }

 protected:
  void OnDeserialize(const std::vector<std::string>& /*parts*/) override {}
};

}  // namespace varnos::Message
