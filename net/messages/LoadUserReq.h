#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Asks for the user's state: "sUser", the load acknowledgements, then "sLoadUserEnd".
class LoadUserReq : public CSNetMsgBaseReq {
 public:
  explicit LoadUserReq(std::int64_t user) : idAcconut(user) { SetTag("cLoadUser"); }

  std::int64_t idAcconut = 0;

  std::string Serialize() const override { return SerializeFields(idAcconut); }
};

}  // namespace varnos::Message
