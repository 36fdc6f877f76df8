#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::stagereq {

// The requests the root object sends on the game connection: the login, the heartbeat and the
// store comment.
class AccountReq : public Message::CSNetMsgBaseReq {
 public:
  AccountReq(std::int64_t actor, std::string account)
      : idActor(actor), accountID(std::move(account)) {
    SetTag("cLogin");
  }
  std::int64_t idActor = 0;
  std::string accountID;
  std::string Serialize() const override { return SerializeFields(idActor, accountID); }
};

class HeartReq : public Message::CSNetMsgBaseReq {
 public:
  explicit HeartReq(std::uint64_t index) : idx(index) { SetTag("cHeart"); }
  std::uint64_t idx = 0;
  std::string Serialize() const override { return SerializeFields(idx); }
};

class CommentReq : public Message::CSNetMsgBaseReq {
 public:
  explicit CommentReq(std::int32_t type) : comment(type) { SetTag("cComment"); }
  std::int32_t comment = 0;
  std::string Serialize() const override { return SerializeFields(comment); }
};

}  // namespace varnos::stagereq
