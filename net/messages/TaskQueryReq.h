#pragma once

#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Asks for the accepted tasks ("sTaskQuery").
class TaskQueryReq : public CSNetMsgBaseReq {
 public:
  TaskQueryReq() { SetTag("cTaskQuery"); }

  std::string Serialize() const override { return SerializeFields(); }
};

}  // namespace varnos::Message
