#pragma once

#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Asks for the unlocked handbook entries.
class QueryHandbookReq : public CSNetMsgBaseReq {
 public:
  QueryHandbookReq() { SetTag("cQueryHandbook"); }

  std::string Serialize() const override { return tag; }
};

}  // namespace varnos::Message
