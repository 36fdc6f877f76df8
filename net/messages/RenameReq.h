#pragma once

#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Names or renames the team. The name travels as one field, so it must hold no blank or line
// break (the line builder refuses such a name).
class RenameReq : public CSNetMsgBaseReq {
 public:
  RenameReq() { SetTag("cRename"); }

  std::string name;

  std::string Serialize() const override { return SerializeFields(name); }
};

}  // namespace varnos::Message
