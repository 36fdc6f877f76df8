#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Sets the chosen rune items into a piece's first and second socket (0 for none).
class EquipInlayReq : public CSNetMsgBaseReq {
 public:
  EquipInlayReq(std::int64_t _equipid, std::int64_t _fuwen0, std::int64_t _fuwen1)
      : equipid(_equipid), fuwen0(_fuwen0), fuwen1(_fuwen1) {
    SetTag("cEquipInlay");
  }

  std::int64_t equipid = 0;
  std::int64_t fuwen0 = 0;
  std::int64_t fuwen1 = 0;

  std::string Serialize() const override { return SerializeFields(equipid, fuwen0, fuwen1); }
};

}  // namespace varnos::Message
