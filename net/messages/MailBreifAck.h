#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// One mail of the box: its id, MailStatus, mail row (0 for none), send time in seconds since
// 1970, the gold and money it carries, a field the client does not read, its items ("0", or
// item row id and count joined by ",", the items joined by ";") and the body's arguments
// (joined by ","; a mail without arguments may leave the field out).
class MailBreifAck : public SCNetMsgBaseAck {
 public:
  MailBreifAck() { SetTag("sMailBreif"); }

  std::int64_t id = 0;
  std::int32_t state = 0;
  std::int32_t mailid = 0;
  std::int64_t unCreateTim = 0;
  std::int32_t gold = 0;
  std::int32_t money = 0;
  std::int32_t gb = 0;
  std::string param;
  std::string desParam;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    id = LongAt(parts, 0);
    state = IntAt(parts, 1);
    mailid = IntAt(parts, 2);
    unCreateTim = LongAt(parts, 3);
    gold = IntAt(parts, 4);
    money = IntAt(parts, 5);
    gb = IntAt(parts, 6);
    param = TextAt(parts, 7);
    desParam = parts.size() > 8 ? parts[8] : std::string();
  }
};

}  // namespace varnos::Message
