#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Asks the game server for the task marker of an NPC row.
class TaskShowNpcReq : public CSNetMsgBaseReq {
 public:
  explicit TaskShowNpcReq(std::int32_t npcId) : config(npcId) { SetTag("cTaskShowNpc"); }

  std::int32_t config = 0;

  std::string Serialize() const override { return SerializeFields(config); }
};

}  // namespace varnos::Message
