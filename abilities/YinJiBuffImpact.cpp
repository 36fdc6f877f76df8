/*
 * Counts matching hurts down in curIntParam and, on the one that reaches 0, returns a parallel
 * node of burst damage, a new buff and the removal of this one. The applier's attack feeds the
 * burst through releaseActor; after a load only its saved type and id are left, and Releaser turns
 * them back into an actor on first need.
 */
#include "abilities/YinJiBuffImpact.h"

#include "abilities/ImpactHooks.h"
#include "abilities/perform/HookNodes.h"
#include "actors/Actor.h"
#include "actors/Player.h"
#include "core/SceneObjType.h"
#include "world/manager/TileMapManager.h"

namespace varnos {

void YinJiBuffImpact::OnStartBuff(const BuffParams*) { SetCurIntParam(intParam()); }

PerformNodePtr YinJiBuffImpact::OnHurt(LifeTarget*, DamageValue& damage) {
  Actor* owner = actor();
  if (!owner || damage.atkType != atkType()) return nullptr;
  SetCurIntParam(curIntParam() - 1);
  // Only an exact 0 bursts: with intParam 3 the third matching hurt does, while a counter that
  // starts at 0 goes to -1 and does not.
  if (curIntParam() != 0) return nullptr;
  std::int64_t base = hpDamage() + std::int64_t{owner->tallyBook.curHp()} * hpDamagePercent() / 100;
  // With base 200, attack 50 and rateParam 100 this adds 100; without an applier the base stays as
  // it is.
  if (Actor* releaser = Releaser())
    base += Quotient(base * releaser->tallyBook.GetAtk(atkType()), rateParam(), "rateParam");
  std::int64_t burst = base - owner->tallyBook.GetDef(atkType());
  HookNodes nodes = HookNodes::Always();
  nodes.Add(DealDamage(*owner, burst < 1 ? 1 : Wrap(burst)));
  nodes.Add(ImpactHooks::AddBuff(*owner, nullptr, buffParm(), 1, nullptr, nullptr));
  nodes.Add(ImpactHooks::RemoveBuff(*owner, nullptr, buffID(), 1));
  return nodes.Take();
}

void YinJiBuffImpact::OnSaveBuff(NFMsg::Buff& record) const {
  if (const Actor* releaser = releaseActor.get()) {
    record.set_releasetype(static_cast<std::int32_t>(releaser->sceneObjType));
    record.set_releaseid(releaser->oldSceneObjID);
  } else if (mSavedReleaseType != 0) {
    // Restored and not looked up yet: kept as it came.
    record.set_releasetype(mSavedReleaseType);
    record.set_releaseid(mSavedReleaseID);
  }
}

void YinJiBuffImpact::OnLoadBuff(const NFMsg::Buff& record) {
  mSavedReleaseType = record.releasetype();
  mSavedReleaseID = record.releaseid();
}

Actor* YinJiBuffImpact::Releaser() {
  if (Actor* releaser = releaseActor.get()) return releaser;
  const auto type = static_cast<SceneObjType>(mSavedReleaseType);
  if (type == SceneObjType::None) return nullptr;
  const std::int32_t home = mSavedReleaseID;
  // Cleared before the search, so after a failed lookup OnSaveBuff has no applier left to write.
  mSavedReleaseType = mSavedReleaseID = 0;
  Actor* found = nullptr;
  if (type == SceneObjType::Player) {
    found = Player::Instance();
  } else if (TileMapManager* map = TileMapManager::current()) {
    // A map object's home cell names it for its whole life on the map.
    for (Actor* actor : map->actors())
      if (actor->sceneObjType == type && actor->oldSceneObjID == home &&
          !actor->tallyBook.isDeath()) {
        found = actor;
        break;
      }
  }
  releaseActor = engine::Ref<Actor>(found);
  return found;
}

}  // namespace varnos
