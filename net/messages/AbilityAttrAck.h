#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/team/AbilityAttribute.h"
#include "net/messages/RecordFields.h"

namespace varnos::Message {

// One field of an ability: the ability's own id, the AbilityAttribute member named and the
// value.
class AbilityAttrAck : public SCNetMsgBaseAck {
 public:
  AbilityAttrAck() { SetTag("sAbilityAttr"); }

  std::int64_t id = 0;
  AbilityAttribute propertyName = AbilityAttribute::level;
  std::int32_t value = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    id = LongAt(parts, 0);
    propertyName = RecordFields::MemberAt<AbilityAttribute>(TextAt(parts, 1), 1);
    value = IntAt(parts, 2);
  }
};

}  // namespace varnos::Message
