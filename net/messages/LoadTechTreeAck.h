#pragma once

#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The studied technologies: "0" for none, else "id,level" entries joined by ";".
class LoadTechTreeAck : public SCNetMsgBaseAck {
 public:
  LoadTechTreeAck() { SetTag("sLoadTechTree"); }

  std::string info;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override { info = TextAt(parts, 0); }
};

}  // namespace varnos::Message
