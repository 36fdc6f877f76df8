#pragma once

#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The unlocked handbook entries: ids joined by ",", "0" for none.
class LoadHandbookAck : public SCNetMsgBaseAck {
 public:
  LoadHandbookAck() { SetTag("sLoadHandbook"); }

  std::string info;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override { info = TextAt(parts, 0); }
};

}  // namespace varnos::Message
