#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Collects the award of a finished mercenary contract (its row id).
class MercenaryAwardReq : public CSNetMsgBaseReq {
 public:
  explicit MercenaryAwardReq(std::int32_t config_) : config(config_) { SetTag("cMercenaryAward"); }

  std::int32_t config = 0;

  std::string Serialize() const override { return SerializeFields(config); }
};

}  // namespace varnos::Message
