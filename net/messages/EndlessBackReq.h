#pragma once

#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Leaves the endless result.
class EndlessBackReq : public CSNetMsgBaseReq {
 public:
  EndlessBackReq() { SetTag("cEndlessBack"); }

  std::string Serialize() const override { return tag; }
};

}  // namespace varnos::Message
