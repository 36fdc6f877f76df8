#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Composes an item into its compose result.
class ComposeReq : public CSNetMsgBaseReq {
 public:
  explicit ComposeReq(std::int64_t _id) : id(_id) { SetTag("cCompose"); }

  std::int64_t id = 0;

  std::string Serialize() const override { return SerializeFields(id); }
};

}  // namespace varnos::Message
