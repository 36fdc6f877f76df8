#pragma once

#include <string>
#include <vector>

#include "data/team/MsgPartner.h"
#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The player's partners after login: "0" for none, else MsgPartner records joined by "|".
class LoadPartnerAck : public SCNetMsgBaseAck {
 public:
  LoadPartnerAck() { SetTag("sLoadPartner"); }

  std::string info;

  // A new list on each call; the whole list is built first, so one malformed record throws
  // (MsgFieldError) and nothing of the line is applied.
  std::vector<MsgPartner> GetPartnerList() const;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override { info = TextAt(parts, 0); }
};

}  // namespace varnos::Message
