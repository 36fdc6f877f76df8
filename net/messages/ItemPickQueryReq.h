#pragma once

#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Asks the pick-up list (part of the message set; nothing sends it).
class ItemPickQueryReq : public CSNetMsgBaseReq {
 public:
  ItemPickQueryReq() { SetTag("cItemPickQuery"); }

  std::string Serialize() const override { return tag; }
};

}  // namespace varnos::Message
