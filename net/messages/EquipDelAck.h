#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// A piece of equipment is gone.
class EquipDelAck : public SCNetMsgBaseAck {
 public:
  EquipDelAck() { SetTag("sEquipDel"); }

  std::int64_t id = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override { id = LongAt(parts, 0); }
};

}  // namespace varnos::Message
