/*
 * Builds the request to make a recipe's item, holding the recipe id and the number of times until
 * Serialize writes them.
 */
#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Makes a recipe's item num times.
class CombinReq : public CSNetMsgBaseReq {
 public:
  CombinReq(std::int32_t _configid, std::int32_t _num) : configid(_configid), num(_num) {
    SetTag("cCombin");
  }

  std::int32_t configid = 0;
  std::int32_t num = 0;

  // Field order is part of the message: configid first, then num.
  std::string Serialize() const override { return SerializeFields(configid, num); }
};

}  // namespace varnos::Message
