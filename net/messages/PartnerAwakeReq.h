#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Asks the server to awaken a partner (its instance id); sent once the bag holds every material.
class PartnerAwakeReq : public CSNetMsgBaseReq {
 public:
  explicit PartnerAwakeReq(std::int64_t id) : partnerID(id) { SetTag("cPartnerAwake"); }

  std::int64_t partnerID = 0;

  std::string Serialize() const override { return SerializeFields(partnerID); }
};

}  // namespace varnos::Message
