/*
 * Carries the confirmation of a bought science entry, taking idx from the first field of the line;
 * it is 0 until then.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// A science entry was bought.
class BuyScienceAck : public SCNetMsgBaseAck {
 public:
  BuyScienceAck() { SetTag("sBuyScience"); }

  std::int32_t idx = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override { idx = IntAt(parts, 0); }
};

}  // namespace varnos::Message
