#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/MsgRankWatchPartner.h"
#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// Another player's team: the team combat value, the player's values of the six other rank
// types and the partners ("0" for none, else MsgRankWatchPartner records joined by "|").
class RankWatchAck : public SCNetMsgBaseAck {
 public:
  RankWatchAck() { SetTag("sPlayerRankQuery"); }

  std::int32_t teamValue = 0;
  std::int32_t tiaozhan = 0;
  std::int32_t chengjiu = 0;
  std::int32_t maoxian = 0;
  std::int32_t tansuo = 0;
  std::int32_t shouji = 0;
  std::int32_t lilian = 0;
  std::string rankInfo;

  // A new list on each call. A partner whose numbers are missing or malformed is logged and
  // left out; one without its equipment field is kept, wearing nothing, with a log line.
  std::vector<MsgRankWatchPartner> GeRankWatchList() const;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    teamValue = IntAt(parts, 0);
    tiaozhan = IntAt(parts, 1);
    chengjiu = IntAt(parts, 2);
    maoxian = IntAt(parts, 3);
    tansuo = IntAt(parts, 4);
    shouji = IntAt(parts, 5);
    lilian = IntAt(parts, 6);
    rankInfo = TextAt(parts, 7);
  }
};

}  // namespace varnos::Message
