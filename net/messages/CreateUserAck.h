/*
 * Decodes the first field of an sCreateUser message into a 64-bit id.
 */
#pragma once

#include <cstdint>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The account's new user.
class CreateUserAck : public SCNetMsgBaseAck {
 public:
  CreateUserAck() { SetTag("sCreateUser"); }

  // Stays 0 until OnDeserialize has run.
  std::int64_t idAcconut = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    idAcconut = LongAt(parts, 0);
  }
};

}  // namespace varnos::Message
