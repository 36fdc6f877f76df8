#pragma once

#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Buys the sliding puzzle's solution ("sNineHelp").
class NineHelpReq : public CSNetMsgBaseReq {
 public:
  NineHelpReq() { SetTag("cNineHelp"); }

  std::string Serialize() const override { return SerializeFields(); }
};

}  // namespace varnos::Message
