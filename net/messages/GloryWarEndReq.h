#pragma once

#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// The player has seen the glory war's result.
class GloryWarEndReq : public CSNetMsgBaseReq {
 public:
  GloryWarEndReq() { SetTag("cGloryWarEnd"); }

  std::string Serialize() const override { return SerializeFields(); }
};

}  // namespace varnos::Message
