#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// The heartbeat, with its serial since the connect.
class HeartReq : public CSNetMsgBaseReq {
 public:
  explicit HeartReq(std::uint64_t serial) : idx(serial) { SetTag("cHeart"); }

  std::uint64_t idx = 0;

  std::string Serialize() const override { return SerializeFields(idx); }
};

}  // namespace varnos::Message
