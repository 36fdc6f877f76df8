#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/team/MsgAbility.h"
#include "net/messages/RecordFields.h"

namespace varnos::Message {

// An ability of a partner added or replaced: the partner and one MsgAbility.
class AbilityAck : public SCNetMsgBaseAck {
 public:
  AbilityAck() { SetTag("sAbility"); }

  std::int64_t id = 0;
  MsgAbility info;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    id = LongAt(parts, 0);
    info = RecordFields::At<MsgAbility>(TextAt(parts, 1), 1, "an ability record");
  }
};

}  // namespace varnos::Message
