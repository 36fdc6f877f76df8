#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Puts a piece of equipment on a partner (isequip 1) or takes it off (0).
class EquipUseReq : public CSNetMsgBaseReq {
 public:
  EquipUseReq(std::int64_t _idEquip, std::int64_t _idpet, std::int32_t _isequip)
      : idEquip(_idEquip), idpet(_idpet), isequip(_isequip) {
    SetTag("cEquipUse");
  }

  std::int64_t idEquip = 0;
  std::int64_t idpet = 0;
  std::int32_t isequip = 0;

  std::string Serialize() const override { return SerializeFields(idEquip, idpet, isequip); }
};

}  // namespace varnos::Message
