#pragma once

#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Makes a wish at a shrine; the server draws its outcome ("sXuYuan").
class XuYuanReq : public CSNetMsgBaseReq {
 public:
  XuYuanReq() { SetTag("cXuYuan"); }

  std::string Serialize() const override { return SerializeFields(); }
};

}  // namespace varnos::Message
