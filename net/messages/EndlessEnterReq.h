#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Starts an endless run for a town.
class EndlessEnterReq : public CSNetMsgBaseReq {
 public:
  EndlessEnterReq() { SetTag("cEndlessEnter"); }

  std::int32_t townNumber = 0;

  std::string Serialize() const override { return SerializeFields(townNumber); }
};

}  // namespace varnos::Message
