#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Takes a daily task; the server chooses it, so the field is always 0.
class DailyTaskAccepttReq : public CSNetMsgBaseReq {
 public:
  DailyTaskAccepttReq() { SetTag("cTaskAccept"); }

  std::int32_t config = 0;

  std::string Serialize() const override { return SerializeFields(config); }
};

}  // namespace varnos::Message
