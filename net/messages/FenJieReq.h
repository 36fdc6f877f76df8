#pragma once

#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Decomposes equipment: the pieces' ids, each followed by ",".
class FenJieReq : public CSNetMsgBaseReq {
 public:
  explicit FenJieReq(std::string _equip) : equip(std::move(_equip)) { SetTag("cFenJie"); }

  std::string equip;

  std::string Serialize() const override { return SerializeFields(equip); }
};

}  // namespace varnos::Message
