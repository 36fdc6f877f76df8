#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// A prayer was heard: the lead partner regains hit points. The type is not read.
class QiDaoAck : public SCNetMsgBaseAck {
 public:
  QiDaoAck() { SetTag("sQiDao"); }

  std::int32_t type = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override { type = IntAt(parts, 0); }
};

}  // namespace varnos::Message
