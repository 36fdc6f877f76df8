#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Accepts a brave task of the board by its id.
class TaskAuctionReq : public CSNetMsgBaseReq {
 public:
  explicit TaskAuctionReq(std::int64_t id_) : id(id_) { SetTag("cTaskAuction"); }

  std::int64_t id = 0;

  std::string Serialize() const override { return SerializeFields(id); }
};

}  // namespace varnos::Message
