#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// A partner (its instance id) joins (type 1) or leaves (0) the formation.
class FormationReq : public CSNetMsgBaseReq {
 public:
  FormationReq(std::int64_t partnerId, bool join) : id(partnerId), type(join ? 1 : 0) {
    SetTag("cFormation");
  }

  std::int64_t id = 0;
  std::int32_t type = 0;

  std::string Serialize() const override { return SerializeFields(id, type); }
};

}  // namespace varnos::Message
