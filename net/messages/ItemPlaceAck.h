#pragma once

#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The bag window's moves were made.
class ItemPlaceAck : public SCNetMsgBaseAck {
 public:
  ItemPlaceAck() { SetTag("sItemPlace"); }

 protected:
  void OnDeserialize(const std::vector<std::string>&) override {}
};

}  // namespace varnos::Message
