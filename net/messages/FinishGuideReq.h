#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Reports a finished guide group.
class FinishGuideReq : public CSNetMsgBaseReq {
 public:
  FinishGuideReq() { SetTag("cFinishGuide"); }

  std::int32_t id = 0;

  std::string Serialize() const override { return SerializeFields(id); }
};

}  // namespace varnos::Message
