#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Starts a dreamland run from the current map's town.
class DreamLandEnterReq : public CSNetMsgBaseReq {
 public:
  DreamLandEnterReq() { SetTag("cDreamLandEnter"); }

  std::int32_t townNumber = 0;

  std::string Serialize() const override { return SerializeFields(townNumber); }
};

}  // namespace varnos::Message
