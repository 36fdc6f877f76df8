#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Changes the team's head icon to a head-icon row.
class HeadIconReq : public CSNetMsgBaseReq {
 public:
  explicit HeadIconReq(std::int32_t _configID) : configID(_configID) { SetTag("cHeadIcon"); }

  std::int32_t configID = 0;

  std::string Serialize() const override { return SerializeFields(configID); }
};

}  // namespace varnos::Message
