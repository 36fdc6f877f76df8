/*
 * Runs the trap's cycle: counts rounds, shows the heated or resting tile, and fires at the cycle's
 * end if active. OnCreateByRelevanceID loads the row and saved counters first, because OnInit
 * picks the tile from them. Each OnEnterRound advances mCurRound, refreshes the tile and perhaps
 * returns a node with the flame and its damage. The active flag is set from outside and only read
 * during a round.
 */
#include "world/kinds/Flamethrower.h"

#include <algorithm>
#include <string>

#include "abilities/EffectNode.h"
#include "abilities/perform/ParallelNode.h"
#include "actors/LifeTarget.h"
#include "core/base/Debuger.h"
#include "core/pools/NodePool.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/AbilityRows.h"
#include "world/objects/ISceneObjMap.h"
#include "world/objects/SceneObjPool.h"
#include "world/tilemap/SpriteTileMap.h"

namespace varnos {

SCENE_OBJ_KIND(Flamethrower, Flamethrower);

// This and the three getters below answer 0 without a row, so callers need no check of their own.
std::int32_t Flamethrower::configID() const {
  return mFlamethrowerData ? mFlamethrowerData->id : 0;
}
std::int32_t Flamethrower::highRound() const {
  return mFlamethrowerData ? mFlamethrowerData->highRound : 0;
}
std::int32_t Flamethrower::maxRound() const {
  return mFlamethrowerData ? mFlamethrowerData->round : 0;
}
std::int32_t Flamethrower::maxCount() const {
  return mFlamethrowerData ? mFlamethrowerData->count : 0;
}

void Flamethrower::OnCreateByRelevanceID(std::int32_t configID) {
  mCurRound = mCurActivate = 0;
  LoaderManager* loader = LoaderManager::Instance();
  mFlamethrowerData = loader ? loader->GetConfigData<FlamethrowerData>(configID) : nullptr;
  if (!mFlamethrowerData) {
    Debuger::LogError("Can not find FlamethrowerData id = " + std::to_string(configID) +
                      " xpos = " + std::to_string(xPos()) + " ypos = " + std::to_string(yPos()));
    return;
  }
  TileAssembly::OnCreateByRelevanceID(configID);
  // Read through the base class, since the override would return a record already filled with the
  // counters zeroed above.
  if (const NFMsg::SceneObjDynamic* saved = TileAssembly::GetSceneObjDynamic()) {
    mCurRound = saved->intparam1();
    mCurActivate = saved->intparam2();
  }
}

void Flamethrower::OnInit() {
  TileAssembly::OnInit();
  RefreshFlamethrower();
}

void Flamethrower::RefreshFlamethrower() {
  if (!mFlamethrowerData) return;
  const FlamethrowerData& row = *mFlamethrowerData;
  // The upper bound is exclusive. With a high round of 3 and 5 rounds, an active trap looks heated
  // in rounds 3 and 4 and is back to resting in round 5, when it fires.
  const bool heated = hasActivate() && highRound() <= mCurRound && mCurRound < maxRound();
  const std::int32_t wanted = heated ? row.highResourcesID : row.normalResourcesID;
  // Resource ids in the row are one higher than sprite ids: resource 41 is shown as sprite 40. An
  // equal pair means the right tile is already there and the map rebuild is saved.
  if (wanted == spriteId + 1) return;
  spriteId = wanted - 1;
  ISceneObjMap* map = ISceneObjMap::Current();
  SpriteTileMap* tileMap = map ? map->tileMap() : nullptr;
  if (!tileMap) return;
  int x = 0, y = 0;
  TileXY(x, y);
  tileMap->SetTile(x, y, kTileLayer, spriteId);
  map->BuildMapTileMap();
}

PerformNodePtr Flamethrower::OnEnterRound() {
  if (!mFlamethrowerData) return nullptr;
  ++mCurRound;
  // Must come before the reset to 0, so that the tile is chosen for the round just entered.
  RefreshFlamethrower();
  if (mCurRound != maxRound()) return nullptr;
  // Reset whether active or not, so resting traps keep the same cycle length as firing ones.
  mCurRound = 0;
  if (!hasActivate()) return nullptr;
  const FlamethrowerData& row = *mFlamethrowerData;
  auto parallel = NodePool::GetNode<ParallelNode>();
  auto fire = NodePool::GetNode<EffectNode>();
  fire->SetEffect(xPos(), yPos(), row.effect, row.sound);
  // The flame is added before a target is looked for, so it plays on an empty cell too.
  parallel->AddNode(std::move(fire));
  ISceneObjMap* map = ISceneObjMap::Current();
  if (auto* target =
          map ? dynamic_cast<LifeTarget*>(map->GetRealSceneObj(3, xPos(), yPos())) : nullptr) {
    // The rate is a percentage of the target's maximum health, multiplied in 64 bits and then
    // divided with the remainder dropped. With damge 10, rate 5, 250 health and defence 4 this is
    // 10 + 12 - 4 = 18; the clamp below raises anything under 1 to 1.
    const std::int64_t value = std::int64_t{row.damge} +
                               std::int64_t{target->maxHp()} * row.rate / 100 -
                               target->tallyBook.GetDef(row.atkType);
    const auto damage = static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 1, INT32_MAX));
    parallel->AddNode(target->PerformDamage(nullptr, row.atkType, damage, 14, false));
  }
  return parallel;
}

void Flamethrower::OnDestroy() {
  mFlamethrowerData = nullptr;
  mCurRound = mCurActivate = 0;
  TileAssembly::OnDestroy();
}

NFMsg::SceneObjDynamic* Flamethrower::GetSceneObjDynamic() {
  NFMsg::SceneObjDynamic& record = RefreshDynamic();
  // The same two parameters are read back on creation, so a saved trap resumes in mid-cycle.
  record.set_intparam1(mCurRound);
  record.set_intparam2(mCurActivate);
  return &record;
}

}  // namespace varnos
