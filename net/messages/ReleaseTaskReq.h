#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Puts a new brave task on the board for a release item (its row id).
class ReleaseTaskReq : public CSNetMsgBaseReq {
 public:
  explicit ReleaseTaskReq(std::int64_t configID_) : configID(configID_) { SetTag("cReleaseTask"); }

  std::int64_t configID = 0;

  std::string Serialize() const override { return SerializeFields(configID); }
};

}  // namespace varnos::Message
