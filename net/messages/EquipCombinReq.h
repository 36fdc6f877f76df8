#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Fuses pieces into one: the receiving piece and the ids merged into it joined by ",".
class EquipCombinReq : public CSNetMsgBaseReq {
 public:
  EquipCombinReq(std::int64_t _equipid, std::string _info)
      : equipid(_equipid), info(std::move(_info)) {
    SetTag("cEquipCombin");
  }

  std::int64_t equipid = 0;
  std::string info;

  std::string Serialize() const override { return SerializeFields(equipid, info); }
};

}  // namespace varnos::Message
