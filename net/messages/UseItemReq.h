#pragma once

#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Uses a bag item: the target's id, the item's id and the count joined by "," (a target of 0
// for items without one).
class UseItemReq : public CSNetMsgBaseReq {
 public:
  explicit UseItemReq(std::string _info) : info(std::move(_info)) { SetTag("cUseItem"); }

  std::string info;

  std::string Serialize() const override { return SerializeFields(info); }
};

}  // namespace varnos::Message
