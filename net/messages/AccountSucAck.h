#pragma once

#include <cstdint>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The login was accepted: the account's user id, 0 when the account has no user yet.
class AccountSucAck : public SCNetMsgBaseAck {
 public:
  AccountSucAck() { SetTag("sAccountSuc"); }

  std::int64_t idAcconut = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    idAcconut = LongAt(parts, 0);
  }
};

}  // namespace varnos::Message
