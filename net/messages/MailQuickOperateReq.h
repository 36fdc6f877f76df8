#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// One operation on every mail at once (a MailOperate value).
class MailQuickOperateReq : public CSNetMsgBaseReq {
 public:
  explicit MailQuickOperateReq(std::int32_t _type) : type(_type) { SetTag("cMailQuickOperate"); }

  std::int32_t type = 0;

  std::string Serialize() const override { return SerializeFields(type); }
};

}  // namespace varnos::Message
