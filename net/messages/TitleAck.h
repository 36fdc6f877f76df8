/*
 * Reads the first field of an "sTitle" line as the integer id of the granted title and looks at no
 * further field.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// A title was granted.
class TitleAck : public SCNetMsgBaseAck {
 public:
  TitleAck() { SetTag("sTitle"); }

  std::int32_t configid = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override { configid = IntAt(parts, 0); }
};

}  // namespace varnos::Message
