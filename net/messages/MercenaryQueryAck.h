#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/team/MsgMercenary.h"

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// Every mercenary contract of the player: "0" or records joined by "|".
class MercenaryQueryAck : public SCNetMsgBaseAck {
 public:
  MercenaryQueryAck() { SetTag("sMercenaryQuery"); }

  std::string info;

  // The whole list, parsed before any is applied; a malformed record fails the line.
  std::vector<MsgMercenary> GetMsgMercenaryList() const;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override { info = TextAt(parts, 0); }
};

}  // namespace varnos::Message
