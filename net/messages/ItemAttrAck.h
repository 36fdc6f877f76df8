#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/team/ItemAttribute.h"
#include "net/messages/RecordFields.h"

namespace varnos::Message {

// One field of a bag item: the item, the ItemAttribute member named and the value.
class ItemAttrAck : public SCNetMsgBaseAck {
 public:
  ItemAttrAck() { SetTag("sItemAttr"); }

  std::int64_t id = 0;
  ItemAttribute name = ItemAttribute::num;
  std::int32_t value = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    id = LongAt(parts, 0);
    name = RecordFields::MemberAt<ItemAttribute>(TextAt(parts, 1), 1);
    value = IntAt(parts, 2);
  }
};

}  // namespace varnos::Message
