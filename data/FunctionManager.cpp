/*
 * Decides whether a town feature is open by comparing the live team state with a fixed threshold
 * per feature, read afresh on each call.
 */
#include "data/FunctionManager.h"

#include "data/team/TeamManager.h"

namespace varnos {

// Empties the slot only while this object still holds it, so a newer manager stays.
FunctionManager::~FunctionManager() {
  if (FunctionManager** live = instance_.find(); live && *live == this) *live = nullptr;
}

// The thresholds are strict: rank needs a value of 5, technologyTree level 10.
bool FunctionManager::IsOpenFun(FuncType type) const {
  TeamManager* team = TeamManager::Instance();
  if (!team) return false;
  switch (type) {
    case FuncType::team:
    case FuncType::mail:
      return team->townNumber() > 0;
    case FuncType::hangup:
      return team->GetRankValue(ServerRankType::tiaozhan) > 0;
    case FuncType::rank:
      return team->GetRankValue(ServerRankType::tiaozhan) > 4;
    case FuncType::mercenary:
      return team->HasPassChallenge(204);
    case FuncType::technologyTree:
      return team->level() > 9;
    case FuncType::dreamland:
      return team->townNumber() > 3;
  }
  return false;
}

}  // namespace varnos
