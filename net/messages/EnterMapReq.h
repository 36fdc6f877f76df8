#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Asks to enter a map at a cell ((0, 0) for the map's own entry); type 1 when the game has just
// started or reconnected. mapValue is the exploration value of the map being left, saveId the
// current scene's save counter, device this device's client id.
class EnterMapReq : public CSNetMsgBaseReq {
 public:
  EnterMapReq() { SetTag("cEnterMap"); }

  std::string scenename;
  std::int32_t xpos = 0;
  std::int32_t ypos = 0;
  std::int32_t type = 0;
  std::int32_t mapValue = 0;
  std::int64_t saveId = 0;
  std::int32_t device = 0;

  // An empty name travels as "0".
  std::string Serialize() const override {
    return SerializeFields(scenename.empty() ? std::string("0") : scenename, xpos, ypos, type,
                           mapValue, saveId, device);
  }
};

}  // namespace varnos::Message
