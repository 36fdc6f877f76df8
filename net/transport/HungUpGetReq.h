#pragma once

#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Asks the game server for the hang-up result when the application comes back.
class HungUpGetReq : public CSNetMsgBaseReq {
 public:
  HungUpGetReq() { SetTag("cHungUpGet"); }

  std::string Serialize() const override { return SerializeFields(); }
};

}  // namespace varnos::Message
