#pragma once

#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Tells the game server that the application went to the background.
class HungUpSetReq : public CSNetMsgBaseReq {
 public:
  HungUpSetReq() { SetTag("cHungUpSet"); }

  std::string Serialize() const override { return SerializeFields(); }
};

}  // namespace varnos::Message
