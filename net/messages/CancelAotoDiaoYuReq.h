#pragma once

#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Stops the automatic fishing.
class CancelAotoDiaoYuReq : public CSNetMsgBaseReq {
 public:
  CancelAotoDiaoYuReq() { SetTag("cCancelAotoDiaoYu"); }

  std::string Serialize() const override { return tag; }
};

}  // namespace varnos::Message
