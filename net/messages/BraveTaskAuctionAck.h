#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The answer to accepting a brave task of the board: its id, row id and an outcome type.
class BraveTaskAuctionAck : public SCNetMsgBaseAck {
 public:
  BraveTaskAuctionAck() { SetTag("sBraveTaskAuction"); }

  std::int64_t id = 0;
  std::int32_t configid = 0;
  std::int32_t type = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    id = LongAt(parts, 0);
    configid = IntAt(parts, 1);
    type = IntAt(parts, 2);
  }
};

}  // namespace varnos::Message
