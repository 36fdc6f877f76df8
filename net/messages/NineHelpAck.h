#pragma once

#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The sliding puzzle's solution was bought; it carries nothing.
class NineHelpAck : public SCNetMsgBaseAck {
 public:
  NineHelpAck() { SetTag("sNineHelp"); }

 protected:
  void OnDeserialize(const std::vector<std::string>& /*parts*/) override {}
};

}  // namespace varnos::Message
