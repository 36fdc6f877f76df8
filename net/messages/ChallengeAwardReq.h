#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Claims the award of a passed master challenge.
class ChallengeAwardReq : public CSNetMsgBaseReq {
 public:
  explicit ChallengeAwardReq(std::int32_t idValue) : id(idValue) { SetTag("cChallengeAward"); }

  std::int32_t id = 0;

  std::string Serialize() const override { return SerializeFields(id); }
};

}  // namespace varnos::Message
