#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Reports a map event whose conditions all hold.
class MapTileAreaReq : public CSNetMsgBaseReq {
 public:
  MapTileAreaReq() { SetTag("cMapTileArea"); }

  std::int32_t id = 0;

  std::string Serialize() const override { return SerializeFields(id); }
};

}  // namespace varnos::Message
