#pragma once

#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Claims the award of the current newbie step.
class NewBieTaskRewardReq : public CSNetMsgBaseReq {
 public:
  NewBieTaskRewardReq() { SetTag("cNewBieTaskReward"); }

  std::string Serialize() const override { return SerializeFields(); }
};

}  // namespace varnos::Message
