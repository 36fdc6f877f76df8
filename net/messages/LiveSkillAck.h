#pragma once

#include <cstdint>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// A gathering's result: the resource row, the gathered object, a mob to create on its cell (0 for
// none) and the result (0 failure).
class LiveSkillAck : public SCNetMsgBaseAck {
 public:
  LiveSkillAck() { SetTag("sLiveSkill"); }

  std::int32_t configid = 0;
  std::int32_t hashid = 0;
  std::int32_t createmobid = 0;
  std::int32_t result = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    configid = IntAt(parts, 0);
    hashid = IntAt(parts, 1);
    createmobid = IntAt(parts, 2);
    result = IntAt(parts, 3);
  }
};

}  // namespace varnos::Message
