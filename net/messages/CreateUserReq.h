#pragma once

#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Asks the server to create the user of an account that has none; the second field is a
// constant whose meaning lies with the server.
class CreateUserReq : public CSNetMsgBaseReq {
 public:
  explicit CreateUserReq(std::string account) : accountID(std::move(account)) {
    SetTag("cCreateUser");
  }

  std::string accountID;

  std::string Serialize() const override {
    return SerializeFields(accountID.empty() ? std::string("0") : accountID, 1);
  }
};

}  // namespace varnos::Message
