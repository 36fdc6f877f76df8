#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Claims the reward of one of the player's finished brave tasks.
class TaskRewardReq : public CSNetMsgBaseReq {
 public:
  explicit TaskRewardReq(std::int64_t id_) : id(id_) { SetTag("cTaskReward"); }

  std::int64_t id = 0;

  std::string Serialize() const override { return SerializeFields(id); }
};

}  // namespace varnos::Message
