#pragma once

#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Asks for the bought science entries.
class ScienceReq : public CSNetMsgBaseReq {
 public:
  ScienceReq() { SetTag("cScience"); }

  std::string Serialize() const override { return tag; }
};

}  // namespace varnos::Message
