#pragma once

#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Claims today's sign-in award; the answer arrives as the team attributes sign_award and
// sign_day.
class SignAwardReq : public CSNetMsgBaseReq {
 public:
  SignAwardReq() { SetTag("cSignAward"); }

  std::string Serialize() const override { return SerializeFields(); }
};

}  // namespace varnos::Message
