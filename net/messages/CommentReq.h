#pragma once

#include <string>

#include "net/transport/CSNetMsgBaseReq.h"
#include "platform/base/EnumInfo.h"

namespace varnos::Message {

// Reports a store review or a share, for the server's reward.
class CommentReq : public CSNetMsgBaseReq {
 public:
  ENGINE_NESTED_ENUM(CommentType, int, appstore = 0, qq = 1, wechat = 2, sina = 3)

  explicit CommentReq(CommentType type) : comment(type) { SetTag("cComment"); }

  CommentType comment = CommentType::appstore;

  std::string Serialize() const override { return SerializeFields(comment); }
};

}  // namespace varnos::Message
