#pragma once

#include <cstdint>
#include <string>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// A server notice: a notice-table id and, optionally, its format arguments joined by ",".
class TextAck : public SCNetMsgBaseAck {
 public:
  TextAck() { SetTag("sText"); }

  std::int32_t id = 0;
  std::string param;  // empty when the line has none

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    id = IntAt(parts, 0);
    param = parts.size() > 1 ? parts[1] : std::string();
  }
};

}  // namespace varnos::Message
