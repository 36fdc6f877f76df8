/*
 * Decodes the first field of an sHandbook message into the unlocked entry's id.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// A handbook entry was unlocked.
class HandbookAck : public SCNetMsgBaseAck {
 public:
  HandbookAck() { SetTag("sHandbook"); }

  // Reads 0 until OnDeserialize fills it from part 0.
  std::int32_t id = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override { id = IntAt(parts, 0); }
};

}  // namespace varnos::Message
