#pragma once

#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Asks for the player's glory-war statistics.
class GloryWarReq : public CSNetMsgBaseReq {
 public:
  GloryWarReq() { SetTag("cGloryWar"); }

  std::string Serialize() const override { return SerializeFields(); }
};

}  // namespace varnos::Message
