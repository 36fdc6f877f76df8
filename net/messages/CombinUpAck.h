/*
 * Decodes an sCombinUp message by position into a recipe's id and its stage.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// A recipe's new upgrade stage.
class CombinUpAck : public SCNetMsgBaseAck {
 public:
  CombinUpAck() { SetTag("sCombinUp"); }

  std::int32_t configid = 0;
  std::int32_t up = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    // For parts "12" and "3", configid becomes 12 and up becomes 3.
    configid = IntAt(parts, 0);
    up = IntAt(parts, 1);
  }
};

}  // namespace varnos::Message
