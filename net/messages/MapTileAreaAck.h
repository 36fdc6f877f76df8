#pragma once

#include <cstdint>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The server recorded a finished map event.
class MapTileAreaAck : public SCNetMsgBaseAck {
 public:
  MapTileAreaAck() { SetTag("sMapTileArea"); }

  std::int32_t id = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override { id = IntAt(parts, 0); }
};

}  // namespace varnos::Message
