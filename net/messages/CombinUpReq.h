#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Upgrades a recipe to its next stage.
class CombinUpReq : public CSNetMsgBaseReq {
 public:
  explicit CombinUpReq(std::int32_t _configid) : configid(_configid) { SetTag("cCombinUp"); }

  std::int32_t configid = 0;

  std::string Serialize() const override { return SerializeFields(configid); }
};

}  // namespace varnos::Message
