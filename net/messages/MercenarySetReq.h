#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Starts a mercenary contract: the length per partner, the row id and the partners as "slot,id;".
class MercenarySetReq : public CSNetMsgBaseReq {
 public:
  MercenarySetReq(std::int32_t time_, std::int32_t config_, std::string info_)
      : time(time_), config(config_), info(info_) {
    SetTag("cMercenarySet");
  }

  std::int32_t time = 0;
  std::int32_t config = 0;
  std::string info;

  std::string Serialize() const override { return SerializeFields(time, config, info); }
};

}  // namespace varnos::Message
