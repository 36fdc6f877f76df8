#pragma once

#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Repairs all equipment, the tag alone.
class RepairEquipReq : public CSNetMsgBaseReq {
 public:
  RepairEquipReq() { SetTag("cRepairEquip"); }

  std::string Serialize() const override { return tag; }
};

}  // namespace varnos::Message
