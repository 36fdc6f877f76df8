#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Puts an item on a quick-bar slot (counted from 1 on the wire); id 0 empties it.
class QuickBarReq : public CSNetMsgBaseReq {
 public:
  QuickBarReq(std::int32_t _pos, std::int64_t _id) : pos(_pos), id(_id) { SetTag("cQuickBar"); }

  std::int32_t pos = 0;
  std::int64_t id = 0;

  std::string Serialize() const override { return SerializeFields(pos, id); }
};

}  // namespace varnos::Message
