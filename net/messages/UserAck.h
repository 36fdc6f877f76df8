#pragma once

#include <cstdint>
#include <string>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The user record: the player's id and the account attributes of the team, 37 fields. A line
// with fewer, or a number field that does not parse, fails as a whole.
class UserAck : public SCNetMsgBaseAck {
 public:
  static constexpr std::size_t kFieldCount = 37;

  UserAck() { SetTag("sUser"); }

  std::int64_t idAcconut = 0;
  std::int32_t money = 0;
  std::int32_t gold = 0;
  std::int32_t partnerID = 0;
  std::string name;  // "0" for none
  std::int32_t vp = 0;
  std::int32_t honor = 0;
  std::int64_t saveID = 0;
  std::int32_t lastTownSceneID = 0;
  std::int32_t achievement = 0;
  std::int32_t handbook = 0;
  std::int32_t tansuo = 0;
  std::int32_t title = 0;
  std::int32_t sleep_count = 0;
  std::int32_t sleep_free_count = 0;
  std::int32_t formation_count = 0;
  std::int32_t headIcon = 0;
  std::string guides;  // guide group ids joined by ",", "0" for none
  std::int32_t town_number = 0;
  std::int32_t durable_pool = 0;
  std::int32_t wish_count = 0;
  std::int32_t copy_day_count = 0;
  std::int32_t mp_pool = 0;
  std::int32_t release_task_count = 0;
  std::int32_t accept_task_count = 0;
  std::int32_t max_release_task_count = 0;
  std::int32_t max_accept_task_count = 0;
  std::int32_t teamFlag = 0;
  std::int32_t now_endless_floor = 0;
  std::int32_t use_vp = 0;
  std::int32_t runePoint = 0;
  std::int32_t caijiExp = 0;
  std::int32_t caijiLevel = 0;
  std::int32_t famuExp = 0;
  std::int32_t famuLevel = 0;
  std::int32_t wakuangExp = 0;
  std::int32_t wakuangLevel = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override;
};

}  // namespace varnos::Message
