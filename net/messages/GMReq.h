#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// A debug command by number; nothing in the client sends it.
class GMReq : public CSNetMsgBaseReq {
 public:
  explicit GMReq(std::int32_t command) : gm(command) { SetTag("cGM"); }

  std::int32_t gm = 0;

  std::string Serialize() const override { return SerializeFields(gm); }
};

}  // namespace varnos::Message
