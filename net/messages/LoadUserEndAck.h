#pragma once

#include <cstdint>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The end of the user load: the server clock in milliseconds, the map the server holds as the
// user's current one and the client id of the device that last entered it.
class LoadUserEndAck : public SCNetMsgBaseAck {
 public:
  LoadUserEndAck() { SetTag("sLoadUserEnd"); }

  std::int64_t time = 0;
  std::int32_t curMapID = 0;
  std::int32_t gameclient = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    time = LongAt(parts, 0);
    curMapID = IntAt(parts, 1);
    gameclient = IntAt(parts, 2);
  }
};

}  // namespace varnos::Message
