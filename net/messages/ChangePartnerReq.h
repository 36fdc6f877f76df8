#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Asks for another lead partner, by its partner row id; the sender holds the player's controls
// (the forced-operation flag) until the answer.
class ChangePartnerReq : public CSNetMsgBaseReq {
 public:
  explicit ChangePartnerReq(std::int32_t partnerRowId) : configid(partnerRowId) {
    SetTag("cChangePartner");
  }

  std::int32_t configid = 0;

  std::string Serialize() const override { return SerializeFields(configid); }
};

}  // namespace varnos::Message
