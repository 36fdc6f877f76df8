#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Hands a finished task in; the field carries the task's row id.
class TaskSubmitReq : public CSNetMsgBaseReq {
 public:
  TaskSubmitReq() { SetTag("cTaskSubmit"); }

  std::int64_t task = 0;

  std::string Serialize() const override { return SerializeFields(task); }
};

}  // namespace varnos::Message
