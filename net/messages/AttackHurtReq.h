#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// The hero attacked (type 1) or was hurt (type 0), with its hit points.
class AttackHurtReq : public CSNetMsgBaseReq {
 public:
  AttackHurtReq() { SetTag("cAttackHurt"); }

  std::int32_t type = 0;
  std::int32_t hp = 0;

  std::string Serialize() const override { return SerializeFields(type, hp); }
};

}  // namespace varnos::Message
