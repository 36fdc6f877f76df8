/*
 * Keeps the latest reply per ranking and publishes itself as the current rank cache: Init sets
 * both access points, UpdateRankInfo fills the map and tells listeners, and the destructor
 * withdraws the manager.
 */
#include "features/commerce/RankManager.h"

#include "data/GameDataManager.h"
#include "net/messages/RankQueryAck.h"
#include "platform/objects/Time.h"

namespace varnos {

void RankManager::Register() {
  GameDataManager::RegisterGameData(kRegistrationOrder, kFullName,
                                    [] { return std::make_shared<RankManager>(); });
}

RankManager::~RankManager() {
  // Each pointer is cleared only if it still names this object, so a manager initialised later
  // stays reachable.
  if (RankManager** live = instance_.find(); live && *live == this) *live = nullptr;
  if (IRankCache::current() == this) IRankCache::SetCurrent(nullptr);
}

void RankManager::Init() {
  instance_ = this;
  IRankCache::SetCurrent(this);
}

const RankFullData* RankManager::GetRankFullData(ServerRankType type) const {
  auto it = mDicRank.find(type);
  return it == mDicRank.end() ? nullptr : &it->second;
}

void RankManager::UpdateRankInfo(const Message::RankQueryAck& ack) {
  const auto type = static_cast<ServerRankType>(ack.type);
  RankFullData& data = mDicRank[type];
  data.lastQueryTime = engine::Time::realtimeSinceStartup();
  data.myRank = ack.myrank;
  data.rankInfo = ack.GetMsgRankList();
  // Raised last, so that a listener calling GetRankFullData finds the new reply.
  actionRankUpdate(type);
}

}  // namespace varnos
