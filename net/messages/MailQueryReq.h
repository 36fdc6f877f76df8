#pragma once

#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Asks for the mail box; the answer is its mail lines closed by "sMailEnd".
class MailQueryReq : public CSNetMsgBaseReq {
 public:
  MailQueryReq() { SetTag("cMailQuery"); }

  std::string Serialize() const override { return SerializeFields(); }
};

}  // namespace varnos::Message
