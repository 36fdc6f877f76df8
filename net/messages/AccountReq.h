#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// The login on the game connection: the account's numeric id and its name. The server takes the
// pair as the account's proof, so both fields are masked in every log.
class AccountReq : public CSNetMsgBaseReq {
 public:
  AccountReq(std::int64_t actor, std::string account)
      : idActor(actor), accountID(std::move(account)) {
    SetTag("cLogin");
  }

  std::int64_t idActor = 0;
  std::string accountID;

  // An empty text cannot travel: it goes as "0".
  std::string Serialize() const override {
    return SerializeFields(idActor, accountID.empty() ? std::string("0") : accountID);
  }
};

}  // namespace varnos::Message
