/*
 * Parses an "sTechTree" line into two integers by position, the technology's id first and its new
 * level second, for the handlers registered under that tag.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// A technology's new level.
class TechTreeAck : public SCNetMsgBaseAck {
 public:
  TechTreeAck() { SetTag("sTechTree"); }

  std::int32_t configid = 0;
  std::int32_t level = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    configid = IntAt(parts, 0);
    level = IntAt(parts, 1);
  }
};

}  // namespace varnos::Message
