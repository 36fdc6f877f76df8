#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// A fusion: the piece that received it, 0 for none.
class EquipCombinAck : public SCNetMsgBaseAck {
 public:
  EquipCombinAck() { SetTag("sEquipCombin"); }

  std::int64_t equipid = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override { equipid = LongAt(parts, 0); }
};

}  // namespace varnos::Message
