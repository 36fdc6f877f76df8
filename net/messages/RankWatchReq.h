#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Asks for another player's rank values and partners.
class RankWatchReq : public CSNetMsgBaseReq {
 public:
  explicit RankWatchReq(std::int64_t _idAcconut) : idAcconut(_idAcconut) {
    SetTag("cPlayerRankQuery");
  }

  std::int64_t idAcconut = 0;

  std::string Serialize() const override { return SerializeFields(idAcconut); }
};

}  // namespace varnos::Message
