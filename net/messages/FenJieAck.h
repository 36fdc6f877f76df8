#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// Equipment was decomposed into a count of materials.
class FenJieAck : public SCNetMsgBaseAck {
 public:
  FenJieAck() { SetTag("sFenJie"); }

  std::int32_t count = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override { count = IntAt(parts, 0); }
};

}  // namespace varnos::Message
