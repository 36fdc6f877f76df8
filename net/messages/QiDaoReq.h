#pragma once

#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Prays at a shrine for the lead partner's health ("sQiDao").
class QiDaoReq : public CSNetMsgBaseReq {
 public:
  QiDaoReq() { SetTag("cQiDao"); }

  std::string Serialize() const override { return SerializeFields(); }
};

}  // namespace varnos::Message
