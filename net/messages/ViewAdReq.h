#pragma once

#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Reports a rewarded advert watched to its end, the tag alone.
class ViewAdReq : public CSNetMsgBaseReq {
 public:
  ViewAdReq() { SetTag("cViewAd"); }

  std::string Serialize() const override { return tag; }
};

}  // namespace varnos::Message
