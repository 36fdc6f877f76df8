/*
 * Carries one award id; it starts at 0, so the sender sets it before Serialize reads it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Claims a recharge award.
class RechargeAwardReq : public CSNetMsgBaseReq {
 public:
  RechargeAwardReq() { SetTag("cRechargeAward"); }

  std::int32_t id = 0;

  std::string Serialize() const override { return SerializeFields(id); }
};

}  // namespace varnos::Message
