#pragma once

#include <cstdint>
#include <string>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// One team attribute changed: its PropertyName member name and the new value as text.
class UserAttrAck : public SCNetMsgBaseAck {
 public:
  UserAttrAck() { SetTag("sUserAttr"); }

  std::int64_t id = 0;
  std::string propertyName;
  std::string value;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    id = LongAt(parts, 0);
    propertyName = TextAt(parts, 1);
    value = TextAt(parts, 2);
  }
};

}  // namespace varnos::Message
