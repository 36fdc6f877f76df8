#pragma once

#include <cstdint>
#include <string>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// One named attribute of one partner: the partner's instance id, a PropertyName member name
// and the new value.
class PartnerAttrAck : public SCNetMsgBaseAck {
 public:
  PartnerAttrAck() { SetTag("sPartnerAttr"); }

  std::int64_t id = 0;
  std::string propertyName;
  std::int32_t value = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    id = LongAt(parts, 0);
    propertyName = TextAt(parts, 1);
    value = IntAt(parts, 2);
  }
};

}  // namespace varnos::Message
