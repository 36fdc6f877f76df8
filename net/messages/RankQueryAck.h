#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/MsgRank.h"
#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// One ranking list: its rank type, the player's own place (below 1 when not ranked) and the
// rows in ranking order ("0" for none, else MsgRank rows joined by "|").
class RankQueryAck : public SCNetMsgBaseAck {
 public:
  RankQueryAck() { SetTag("sRankQuery"); }

  std::int32_t type = 0;
  std::int32_t myrank = 0;
  std::string info;

  // A new list on each call, every row given the list's type. A row that does not parse is
  // logged and left out; the others keep their order.
  std::vector<MsgRank> GetMsgRankList() const;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    type = IntAt(parts, 0);
    myrank = IntAt(parts, 1);
    info = TextAt(parts, 2);
  }
};

}  // namespace varnos::Message
