#pragma once

#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Asks for the account's start time and total play time ("sGameInfo").
class QueryGameInfoReq : public CSNetMsgBaseReq {
 public:
  QueryGameInfoReq() { SetTag("cQueryGameInfo"); }

  std::string Serialize() const override { return SerializeFields(); }
};

}  // namespace varnos::Message
