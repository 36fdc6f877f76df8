#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Asks for the record of a piece another player's partner wears.
class EquipWatchReq : public CSNetMsgBaseReq {
 public:
  explicit EquipWatchReq(std::int64_t _idEquip) : idEquip(_idEquip) { SetTag("cEquipWatch"); }

  std::int64_t idEquip = 0;

  std::string Serialize() const override { return SerializeFields(idEquip); }
};

}  // namespace varnos::Message
