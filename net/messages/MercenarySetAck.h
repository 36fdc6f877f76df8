#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/team/MsgMercenary.h"

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// One mercenary contract as the server now keeps it.
class MercenarySetAck : public SCNetMsgBaseAck {
 public:
  MercenarySetAck() { SetTag("sMercenarySet"); }

  std::string info;

  // The record; a malformed one fails the line.
  MsgMercenary GetMsgMercenary() const;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override { info = TextAt(parts, 0); }
};

}  // namespace varnos::Message
