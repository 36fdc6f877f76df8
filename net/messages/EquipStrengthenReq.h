#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Strengthens a piece; nothing in the client sends it.
class EquipStrengthenReq : public CSNetMsgBaseReq {
 public:
  explicit EquipStrengthenReq(std::int64_t _equipid) : equipid(_equipid) {
    SetTag("cEquipStrengthen");
  }

  std::int64_t equipid = 0;

  std::string Serialize() const override { return SerializeFields(equipid); }
};

}  // namespace varnos::Message
