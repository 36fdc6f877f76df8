#pragma once

#include <map>

#include "data/save/IGameData.h"
#include "data/team/ServerRankType.h"
#include "features/quests/IRankCache.h"
#include "features/quests/RankFullData.h"
#include "platform/objects/PerRuntime.h"

namespace varnos {

namespace Message {
class RankQueryAck;
}

// The last reply of each server ranking, with the real time it arrived (the rank pages ask
// again once it is two minutes old); the rank cache of the rank and endless windows. One of the
// per-connection managers. Main thread only.
class RankManager : public IGameData, public IRankCache {
 public:
  static constexpr const char* kFullName = "RankManager";
  static constexpr int kRegistrationOrder = 9;

  static RankManager* Instance() {
    RankManager* const* found = instance_.find();
    return found ? *found : nullptr;
  }
  static void Register();

  ~RankManager() override;
  void Init() override;
  void Clear() override { mDicRank.clear(); }

  const RankFullData* GetRankFullData(ServerRankType type) const override;
  // Stores the reply's rows (malformed ones left out), the player's place and the time, then
  // raises actionRankUpdate with the type.
  void UpdateRankInfo(const Message::RankQueryAck& ack);

 private:
  static inline engine::PerRuntime<RankManager*> instance_;
  std::map<ServerRankType, RankFullData> mDicRank;
};

}  // namespace varnos
