/*
 * Burns whatever life target stands on the wall's cell each round and removes the wall when its
 * rounds are used up. A wall starts either from a saved record or from an item, and both paths
 * reset the counters, find the table row and fill in the attack values. OnInit then attaches the
 * effect, OnEnterRound counts and deals the damage, and GetSceneObjDynamic stores the counters for
 * the next load. A missing row leaves the wall inert: no effect and no damage.
 */
#include "world/kinds/FireWall.h"

#include <algorithm>
#include <string>

#include "abilities/perform/ParallelNode.h"
#include "actors/Actor.h"
#include "combat/CombatUtils.h"
#include "core/Utils.h"
#include "core/base/Debuger.h"
#include "core/pools/NodePool.h"
#include "core/pools/PoolCtrl.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/AbilityRows.h"
#include "data/tables/ItemRows.h"
#include "data/team/CombinInfo.h"
#include "data/team/GameUtils.h"
#include "data/team/TeamManager.h"
#include "render/canvas/ParticleCtrl.h"
#include "render/canvas/ParticlePool.h"
#include "world/objects/ISceneObjMap.h"
#include "world/objects/SceneObjPool.h"
#include "world/tilemap/SpriteTileMap.h"

namespace varnos {

SCENE_OBJ_KIND(FireWall, FireWall);

std::int32_t FireWall::maxRound() const {
  return (mFireWallData ? mFireWallData->round : 0) + addRound;
}

void FireWall::FindRow(std::int32_t id) {
  LoaderManager* loader = LoaderManager::Instance();
  mFireWallData = loader ? loader->GetConfigData<FireWallData>(id) : nullptr;
  if (!mFireWallData)
    Debuger::LogError("Can not find FireWallData id = " + std::to_string(id) +
                      " xpos = " + std::to_string(xPos()) + " ypos = " + std::to_string(yPos()));
}

void FireWall::OnCreateByRelevanceID(std::int32_t configID) {
  mCurRound = mCurAtk = mCurFixAtk = addRound = 0;
  FindRow(configID);
  if (!mFireWallData) return;
  Surface::OnCreateByRelevanceID(configID);
  // The base version is called by name because the override writes the current counters, just
  // zeroed, into the record it returns, and nothing would be restored.
  if (const NFMsg::SceneObjDynamic* saved = Surface::GetSceneObjDynamic()) {
    mCurRound = saved->intparam1();
    mCurAtk = saved->intparam2();
    mCurFixAtk = saved->intparam3();
    // Absent in saves written before the upgrade's rounds were kept: 0, as then.
    addRound = saved->intparam4();
  }
}

void FireWall::OnCreateByItem(SceneObj* actor, std::shared_ptr<const BagItemData> itemData) {
  mCurRound = mCurAtk = mCurFixAtk = addRound = 0;
  std::shared_ptr<CombinInfo> recipe = itemData ? GameUtils::GetCombinInfo(*itemData) : nullptr;
  // Without a recipe the id is 0, and the row lookup decides whether the wall can be made.
  relevanceID = recipe ? recipe->GetParam(ParamType::intParam) : 0;
  FindRow(relevanceID);
  if (!mFireWallData) return;
  CreateCanvas();
  // Attack values are copied at placement, so later changes to the user do not alter the wall. A
  // user that is no life target leaves them at 0.
  if (auto* user = dynamic_cast<LifeTarget*>(actor)) {
    mCurAtk = user->tallyBook.GetAtk(itemData->propertyAtkType());
    mCurFixAtk = user->tallyBook.GetItemFixAtk(itemData->propertyAtkType());
  }
  // Extra rounds need an upgrade level of at least 3; the burn buff in OnEnterRound already comes
  // at 2.
  if (recipe && recipe->up > 2) addRound = recipe->GetUpParam(3, ParamType::intParam);
}

void FireWall::OnInit() {
  Surface::OnInit();
  // An effect already held is kept; taking another would lose the reference needed to return the
  // first.
  if (!mFireWallData || mParticleCtrl) return;
  ParticleCtrl* effect =
      ParticlePool::Instance().GetObject(std::string(kEffectFolder) + mFireWallData->effect);
  if (!effect) return;
  ISceneObjMap* map = ISceneObjMap::Current();
  SpriteTileMap* tileMap = map ? map->tileMap() : nullptr;
  Utils::SetTransParent(effect->gameObject(), tileMap ? tileMap->transform() : nullptr);
  effect->SetObstacleLayer(xPos(), yPos(), CanvasWeight::Weight2);
  effect->transform()->SetPosition(position());
  effect->SetTurnOn(true);
  mParticleCtrl = engine::Ref<ParticleCtrl>(effect);
}

PerformNodePtr FireWall::OnEnterRound() {
  if (!mFireWallData) return nullptr;
  // Counted before the check, so the last round only puts the wall out. With 3 rounds in the row
  // and 2 extra, the limit is 5: it can burn in rounds 1 to 4 and disappears in the fifth.
  ++mCurRound;
  if (mCurRound >= maxRound()) {
    // The tile goes with the wall; its cell and layer stay known after the release.
    DestroyOneself();
    DisappearTileMap();
    return nullptr;
  }
  ISceneObjMap* map = ISceneObjMap::Current();
  auto* target = map ? dynamic_cast<LifeTarget*>(map->GetRealSceneObj(3, xPos(), yPos())) : nullptr;
  if (!target) return nullptr;
  const FireWallData& row = *mFireWallData;
  // Widened to 64 bits so that the product with mCurAtk and the sum below do not overflow before
  // the clamp.
  const std::int64_t damge = row.damge;
  const std::int64_t value = damge +
                             CombatUtils::ItemRatio(damge * mCurAtk, row.rate, "the fire wall") -
                             target->tallyBook.GetDef(row.atkType) + mCurFixAtk;
  // At least 1 damage gets through whatever the defence. For damge 20, a ratio part of 10, defence
  // 5 and fixed attack 3 the result is 28; with defence 50 the sum is -17 and becomes 1.
  const auto damage = static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 1, INT32_MAX));
  auto parallel = NodePool::GetNode<ParallelNode>();
  parallel->AddNode(target->PerformDamage(nullptr, row.atkType, damage, 14, false));
  auto* actor = dynamic_cast<Actor*>(target);
  TeamManager* team = TeamManager::Instance();
  if (actor && row.combinID > 0 && team) {
    // This recipe is read from the team at burn time, unlike addRound, which was fixed when the
    // wall was placed.
    std::shared_ptr<CombinInfo> recipe = team->GetCombinInfo(row.combinID);
    if (recipe && recipe->up >= 2 &&
        GameUtils::Random(0, 100) < recipe->GetUpParam(2, ParamType::probabilityParam))
      parallel->AddNode(
          actor->PerformAddBuff(nullptr, recipe->GetUpParam(2, ParamType::buffID), 1));
  }
  return parallel;
}

void FireWall::OnDestroy() {
  mFireWallData = nullptr;
  mCurRound = mCurAtk = mCurFixAtk = addRound = 0;
  Surface::OnDestroy();
  if (ParticleCtrl* effect = mParticleCtrl.get()) PoolCtrl::Revert(effect);
  mParticleCtrl.reset();
}

NFMsg::SceneObjDynamic* FireWall::GetSceneObjDynamic() {
  // The parameter numbers must match the order in which OnCreateByRelevanceID reads them back.
  NFMsg::SceneObjDynamic& record = RefreshDynamic();
  record.set_intparam1(mCurRound);
  record.set_intparam2(mCurAtk);
  record.set_intparam3(mCurFixAtk);
  // Written only when there are any, so that other records keep their older form.
  if (addRound != 0)
    record.set_intparam4(addRound);
  else
    record.clear_intparam4();
  return &record;
}

}  // namespace varnos
