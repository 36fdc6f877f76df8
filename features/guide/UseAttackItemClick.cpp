/*
 * Reads a target cell from the guide row, shows once an actor is found there, and then picks what
 * to point at: a move button while the hero faces elsewhere, the quick-bar cell once he faces the
 * target.
 */
#include "features/guide/UseAttackItemClick.h"

#include "actors/Actor.h"
#include "actors/Player.h"
#include "core/text/SharesUtil.h"
#include "data/team/GameUtils.h"
#include "world/manager/TileMapManager.h"

namespace varnos {

void UseAttackItemClick::InitParam() {
  GuideItemStep::InitParam();
  auto numbers = SharesUtil::GetIntListByComma(mGuideData->param);
  // With fewer than three numbers both coordinates keep their initial 0.
  if (numbers.size() > 2) {
    mLx = numbers[1];
    mLy = numbers[2];
  }
}

bool UseAttackItemClick::CanShow() {
  if (!MainScreenReady()) return false;
  const TileMapManager* map = TileMapManager::current();
  if (Actor* actor = map ? map->GetSceneActor(mLx, mLy) : nullptr)
    mMobActor = SceneObjRef<Actor>(actor);
  return mMobActor.get() != nullptr;
}

engine::Transform* UseAttackItemClick::GetGuideTransform() {
  Player* hero = Hero();
  if (!hero) return nullptr;
  const MoveDirection dir = GameUtils::GetMoveDir(hero->xPos(), hero->yPos(), mLx, mLy);
  if (dir == hero->moveDir()) return QuickCell();
  return MoveButton(dir);
}

}  // namespace varnos
