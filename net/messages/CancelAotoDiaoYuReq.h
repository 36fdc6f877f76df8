#pragma once

#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Ends automatic fishing, the tag alone.
class CancelAotoDiaoYuReq : public CSNetMsgBaseReq {
 public:
  CancelAotoDiaoYuReq() { SetTag("cCancelAotoDiaoYu"); }

  std::string Serialize() const override { return tag; }
};

}  // namespace varnos::Message
