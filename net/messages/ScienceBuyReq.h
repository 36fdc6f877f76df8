/*
 * Carries the entry's configid, required at construction; the field stays writable, and Serialize
 * uses its value at the time of the call.
 */
#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Buys one science entry.
class ScienceBuyReq : public CSNetMsgBaseReq {
 public:
  explicit ScienceBuyReq(std::int32_t configidValue) : configid(configidValue) {
    SetTag("cBuyScience");
  }

  std::int32_t configid = 0;

  std::string Serialize() const override { return SerializeFields(configid); }
};

}  // namespace varnos::Message
