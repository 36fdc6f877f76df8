#pragma once

#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Stops waiting for a glory-war opponent.
class GloryWarMatchCancelReq : public CSNetMsgBaseReq {
 public:
  GloryWarMatchCancelReq() { SetTag("cGloryWarMatchCancel"); }

  std::string Serialize() const override { return SerializeFields(); }
};

}  // namespace varnos::Message
