#pragma once

#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The quick-bar slots at login as text: entries joined by ";", each the slot counted from 1
// and the item's id joined by ","; "0" for none. The handler applies them one by one, so a bad
// entry stops the line there and those before it stay applied.
class LoadQuickBarAck : public SCNetMsgBaseAck {
 public:
  LoadQuickBarAck() { SetTag("sLoadQuickBar"); }

  std::string info;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override { info = TextAt(parts, 0); }
};

}  // namespace varnos::Message
