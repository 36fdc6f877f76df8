#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Asks the server to raise a partner's quality (its instance id); no feature sends it.
class PartnerQualityReq : public CSNetMsgBaseReq {
 public:
  explicit PartnerQualityReq(std::int64_t id) : partnerID(id) { SetTag("cPartnerQuality"); }

  std::int64_t partnerID = 0;

  std::string Serialize() const override { return SerializeFields(partnerID); }
};

}  // namespace varnos::Message
