#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Takes the rune out of a socket (from 0) of a piece.
class EquipRuneDownReq : public CSNetMsgBaseReq {
 public:
  EquipRuneDownReq(std::int64_t _equipid, std::int32_t _slotnum)
      : equipid(_equipid), slotnum(_slotnum) {
    SetTag("cEquipRuneDown");
  }

  std::int64_t equipid = 0;
  std::int32_t slotnum = 0;

  std::string Serialize() const override { return SerializeFields(equipid, slotnum); }
};

}  // namespace varnos::Message
