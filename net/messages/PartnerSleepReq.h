#pragma once

#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// The whole team rests at the inn (an NPC dialog's sleep option).
class PartnerSleepReq : public CSNetMsgBaseReq {
 public:
  PartnerSleepReq() { SetTag("cPartnerSleep"); }

  std::string Serialize() const override { return SerializeFields(); }
};

}  // namespace varnos::Message
