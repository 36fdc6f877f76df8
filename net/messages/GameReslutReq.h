#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Reports a won NPC mini-game: the dialog option type of the game and the result (1).
class GameReslutReq : public CSNetMsgBaseReq {
 public:
  GameReslutReq() { SetTag("cGameReslut"); }

  std::int32_t configid = 0;
  std::int32_t reslut = 0;

  std::string Serialize() const override { return SerializeFields(configid, reslut); }
};

}  // namespace varnos::Message
