#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// A glory-war opponent was found: its name, head-icon row and glory points.
class GloryWarStartAck : public SCNetMsgBaseAck {
 public:
  GloryWarStartAck() { SetTag("sGloryWarStart"); }

  std::string name;
  std::int32_t headicon = 0;
  std::int32_t point = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    name = TextAt(parts, 0);
    headicon = IntAt(parts, 1);
    point = IntAt(parts, 2);
  }
};

}  // namespace varnos::Message
