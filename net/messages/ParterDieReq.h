#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// The hero died: the lead partner's id.
class ParterDieReq : public CSNetMsgBaseReq {
 public:
  ParterDieReq() { SetTag("cParterDie"); }

  std::int64_t id = 0;

  std::string Serialize() const override { return SerializeFields(id); }
};

}  // namespace varnos::Message
