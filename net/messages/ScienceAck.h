#pragma once

#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The bought science entries: ids joined by ",", "0" for none.
class ScienceAck : public SCNetMsgBaseAck {
 public:
  ScienceAck() { SetTag("sScience"); }

  std::string info;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override { info = TextAt(parts, 0); }
};

}  // namespace varnos::Message
