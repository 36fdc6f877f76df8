#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// The running hang-up spots asked for: three row ids, 0 for an empty place.
class HangUpReq : public CSNetMsgBaseReq {
 public:
  HangUpReq(std::int32_t config1_, std::int32_t config2_, std::int32_t config3_)
      : config1(config1_), config2(config2_), config3(config3_) {
    SetTag("cHangUp");
  }

  std::int32_t config1 = 0;
  std::int32_t config2 = 0;
  std::int32_t config3 = 0;

  std::string Serialize() const override { return SerializeFields(config1, config2, config3); }
};

}  // namespace varnos::Message
