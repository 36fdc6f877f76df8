#pragma once

#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// The war panel is open: the glory war may begin.
class GloryWarReadyReq : public CSNetMsgBaseReq {
 public:
  GloryWarReadyReq() { SetTag("cGloryWarReady"); }

  std::string Serialize() const override { return SerializeFields(); }
};

}  // namespace varnos::Message
