#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/team/EquipAttribute.h"
#include "net/messages/RecordFields.h"

namespace varnos::Message {

// One field of a piece of equipment: the piece, the EquipAttribute member named and the value
// as text.
class EquipAttrAck : public SCNetMsgBaseAck {
 public:
  EquipAttrAck() { SetTag("sEquipAttr"); }

  std::int64_t id = 0;
  EquipAttribute name = EquipAttribute::partner;
  std::string value;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    id = LongAt(parts, 0);
    name = RecordFields::MemberAt<EquipAttribute>(TextAt(parts, 1), 1);
    value = TextAt(parts, 2);
  }
};

}  // namespace varnos::Message
