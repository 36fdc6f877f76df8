#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Uses a map or combat item (by its server id) on a cell.
class UseCombatItemReq : public CSNetMsgBaseReq {
 public:
  UseCombatItemReq() { SetTag("cUseCombatItem"); }

  std::int64_t id = 0;
  std::int32_t xpos = 0;
  std::int32_t ypos = 0;

  std::string Serialize() const override { return SerializeFields(id, xpos, ypos); }
};

}  // namespace varnos::Message
