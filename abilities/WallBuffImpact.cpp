/*
 * Rebuilds the owner's attribute bonus at its round start from the walls around its ledger cell.
 * The wall types are parsed once on activation, then compared with the occupants that SceneSquare
 * finds.
 */
#include "abilities/WallBuffImpact.h"

#include <algorithm>

#include "abilities/AbilityUtils.h"
#include "abilities/SceneSquare.h"
#include "actors/Actor.h"
#include "core/text/SharesUtil.h"

namespace varnos {

void WallBuffImpact::OnAbilityActive() { mListWall = SharesUtil::GetIntListByComma(stringParam()); }

PerformNodePtr WallBuffImpact::OnEnterRound() {
  Actor* owner = actor();
  if (!owner) return nullptr;
  std::int32_t count = 0;
  SceneSquare::Occupants(owner->tallyBook.curXpos(), owner->tallyBook.curYpos(), 3, countParam(),
                         [&](SceneObj* obj) {
                           std::optional<std::int32_t> type = SceneSquare::WallType(obj);
                           // An object without a resource row has no type and is not counted.
                           if (type && std::ranges::find(mListWall, *type) != mListWall.end())
                             ++count;
                         });
  const std::int32_t mode = intParam();
  // Three walls in mode 1 take the row with a count of 3. Whatever meets neither condition clears
  // the set, so that a bonus from an earlier round does not linger.
  if (mode == 1 && count > 0)
    AbilityUtils::TakeRow(propertySet, propertyID(), count);
  else if (mode == 2 && count == 0)
    AbilityUtils::TakeRow(propertySet, propertyID());
  else
    propertySet.Clear();
  return nullptr;
}

}  // namespace varnos
