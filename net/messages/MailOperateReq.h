#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// One operation on one mail (a MailOperate value and the mail's id).
class MailOperateReq : public CSNetMsgBaseReq {
 public:
  MailOperateReq(std::int32_t _type, std::int64_t _id) : type(_type), id(_id) {
    SetTag("cMailOperate");
  }

  std::int32_t type = 0;
  std::int64_t id = 0;

  std::string Serialize() const override { return SerializeFields(type, id); }
};

}  // namespace varnos::Message
