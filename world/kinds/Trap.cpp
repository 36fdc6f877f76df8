/*
 * Runs a trap's countdown through its two states, unarmed and armed. Creation sets the item and
 * the rounds, either from the map row and a saved record or from the placing item, and OnInit
 * shows the armed tile again where needed. Each OnEnterRound arms the trap if an actor stands on
 * it, plans the buffs, takes one round off and removes the trap at zero. The armed flag must be
 * set before maxRound is read, because it picks the parameter.
 */
#include "world/kinds/Trap.h"

#include <string>

#include "abilities/perform/ParallelNode.h"
#include "actors/Actor.h"
#include "actors/Player.h"
#include "core/pools/NodePool.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/ItemRows.h"
#include "data/tables/RewardRows.h"
#include "data/team/CombinInfo.h"
#include "data/team/GameUtils.h"
#include "data/team/IGameNotice.h"
#include "data/team/ItemSubType.h"
#include "platform/base/Log.h"
#include "world/kinds/KindBuff.h"
#include "world/objects/ISceneObjMap.h"
#include "world/objects/SceneObjPool.h"
#include "world/tilemap/SpriteTileMap.h"

namespace varnos {

SCENE_OBJ_KIND(Trap, Trap);

std::shared_ptr<CombinInfo> Trap::Recipe() const {
  return mItemData ? GameUtils::GetCombinInfo(*mItemData) : nullptr;
}

std::int32_t Trap::maxRound() const {
  std::shared_ptr<CombinInfo> recipe = Recipe();
  if (!recipe) return 0;
  return recipe->GetParam(curJiHuo ? ParamType::countParam : ParamType::rangeParam);
}

void Trap::OnCreateByRelevanceID(std::int32_t configID) {
  Surface::OnCreateByRelevanceID(configID);
  auto row = GetResourcesData();
  if (!row) return;
  LoaderManager* loader = LoaderManager::Instance();
  mItemData = loader ? loader->GetConfigData<BagItemData>(row->itemID) : nullptr;
  // Without an item there is no recipe, so a trap with no saved record starts at 0 rounds and goes
  // at the end of its first turn.
  if (!mItemData)
    engine::Log::Error("can not find BagItemData itemID = " + std::to_string(row->itemID));
  // The base version yields the saved record; the override would return the present fields
  // instead.
  if (const NFMsg::SceneObjDynamic* saved = Surface::GetSceneObjDynamic()) {
    curRound = saved->intparam1();
    curJiHuo = saved->intparam3() > 0;
  } else {
    curJiHuo = false;
    curRound = maxRound();
  }
}

void Trap::OnCreateByItem(SceneObj* /*actor*/, std::shared_ptr<const BagItemData> itemData) {
  CreateCanvas();
  mItemData = std::move(itemData);
  curJiHuo = false;
  curRound = maxRound();
}

void Trap::OnInit() {
  Surface::OnInit();
  RefreshJiHuo();
}

void Trap::RefreshJiHuo() {
  if (!curJiHuo) return;
  const ReplaceSprite* armed = GetReplaceSprite(TileBehaviorType::Replace, nullptr);
  ISceneObjMap* map = ISceneObjMap::Current();
  SpriteTileMap* tileMap = map ? map->tileMap() : nullptr;
  if (!armed || !tileMap) return;
  int x = 0, y = 0;
  TileXY(x, y);
  // Only the tile map changes, not the trap's own sprite, which is why OnInit has to repeat this
  // for a trap restored as armed.
  tileMap->SetTile(x, y, layer(), armed->spriteId);
  map->BuildMapTileMap();
}

PerformNodePtr Trap::OnEnterRound() {
  PerformNodePtr answer;
  ISceneObjMap* map = ISceneObjMap::Current();
  auto* actor = map ? dynamic_cast<Actor*>(map->GetSceneActor(xPos(), yPos())) : nullptr;
  if (actor) {
    if (!curJiHuo) {
      // Arming restarts the countdown. With a count parameter of 3 it is set to 3, falls to 2 at
      // the end of this same turn, and the trap goes at the end of the second turn after it.
      curJiHuo = true;
      curRound = maxRound();
      RefreshJiHuo();
    }
    auto node = NodePool::GetNode<ParallelNode>();
    std::shared_ptr<CombinInfo> recipe = Recipe();
    std::int32_t level = actor->actorInfo ? actor->actorInfo->level() : 0;
    // The level test is strict: with intParam 20 an actor of level 20 is buffed, while one of
    // level 21 only causes the notice. An actor without actorInfo counts as level 0.
    if (recipe && recipe->GetParam(ParamType::intParam) < level) {
      if (IGameNotice* notice = IGameNotice::current()) notice->ShowNotcie(kLevelNotice, {});
    } else if (recipe) {
      node->AddNode(KindBuff::PerformAddBuff(actor, recipe->GetParam(ParamType::buffID)));
      if (recipe->up >= 2) {
        std::int32_t second = recipe->GetUpParam(2, ParamType::buffID);
        auto type = static_cast<ItemSubType>(mItemData->itemType);
        // The second buff goes to the player for a DuTrap and to the actor on the cell for an
        // IceTrap. Other types give a null taker, for which PerformAddBuff plans nothing.
        Actor* taker = type == ItemSubType::DuTrap    ? Player::Instance()
                       : type == ItemSubType::IceTrap ? actor
                                                      : nullptr;
        node->AddNode(KindBuff::PerformAddBuff(taker, second));
      }
    }
    answer = std::move(node);
  }
  // Counted with or without an actor on the cell, so an unarmed trap runs out too.
  --curRound;
  if (curRound <= 0) {
    // The tile goes with the trap; its cell and layer stay known after the release.
    DestroyOneself();
    DisappearTileMap();
  }
  return answer;
}

void Trap::OnDestroy() {
  curRound = 0;
  curJiHuo = false;
  mItemData = nullptr;
  Surface::OnDestroy();
}

NFMsg::SceneObjDynamic* Trap::GetSceneObjDynamic() {
  NFMsg::SceneObjDynamic& record = RefreshDynamic();
  record.set_intparam1(curRound);
  record.set_intparam3(curJiHuo ? 1 : 0);
  return &record;
}

}  // namespace varnos
