#pragma once

#include "data/team/ServerRankType.h"
#include "features/quests/RankFullData.h"
#include "platform/base/Delegate.h"
#include "platform/objects/PerRuntime.h"

namespace varnos {

// What the rank pages ask of the server's ranking lists: the cached list of a type and a notice
// after each list stored. The ranking manager implements it and installs itself as the current
// one; without one nothing is cached. Main thread only.
class IRankCache {
 public:
  virtual ~IRankCache() = default;
  virtual const RankFullData* GetRankFullData(ServerRankType type) const = 0;
  engine::Action<ServerRankType> actionRankUpdate;

  static IRankCache* current() {
    IRankCache* const* found = current_.find();
    return found ? *found : nullptr;
  }
  static void SetCurrent(IRankCache* cache) { current_ = cache; }

 private:
  static inline engine::PerRuntime<IRankCache*> current_;
};

}  // namespace varnos
