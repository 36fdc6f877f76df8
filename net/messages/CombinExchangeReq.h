#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Exchanges a recipe's making points for its item.
class CombinExchangeReq : public CSNetMsgBaseReq {
 public:
  explicit CombinExchangeReq(std::int32_t _configid) : configid(_configid) {
    SetTag("cCombinExchange");
  }

  std::int32_t configid = 0;

  std::string Serialize() const override { return SerializeFields(configid); }
};

}  // namespace varnos::Message
