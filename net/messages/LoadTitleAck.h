#pragma once

#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The owned titles: ids joined by ",", "0" for none.
class LoadTitleAck : public SCNetMsgBaseAck {
 public:
  LoadTitleAck() { SetTag("sLoadTitle"); }

  std::string info;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override { info = TextAt(parts, 0); }
};

}  // namespace varnos::Message
