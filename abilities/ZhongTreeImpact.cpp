/*
 * Reserves a random free floor cell as soon as a strike lands and returns a pooled node that is to
 * create the wall there. mPlanted lists the reserved cells until Release takes their obstacle
 * marks off again.
 */
#include "abilities/ZhongTreeImpact.h"

#include "abilities/CreateSceneObjNode.h"
#include "abilities/SceneSquare.h"
#include "actors/Actor.h"
#include "core/pools/NodePool.h"
#include "world/manager/TileMapManager.h"
#include "world/objects/SceneObj.h"

namespace varnos {

PerformNodePtr ZhongTreeImpact::OnHitTarget(LifeTarget*) {
  Actor* owner = actor();
  TileMapManager* map = TileMapManager::current();
  if (!owner || !map || !IsProbability()) return nullptr;
  SceneObj* floor = SceneSquare::RandomEmptyFloor(owner->tallyBook.curXpos(),
                                                  owner->tallyBook.curYpos(), countParam());
  if (!floor) return nullptr;
  const int x = floor->xPos();
  const int y = floor->yPos();
  mPlanted.push_back(XyNode{x, y});
  map->SetObstacle(x, y, true);
  auto tree = NodePool::GetNode<CreateSceneObjNode>();
  tree->SetInfo(x, y, 3, SceneObjType::Wall, intParam(), 0);
  return tree;
}

void ZhongTreeImpact::Release() {
  TileMapManager* map = TileMapManager::current();
  if (map)
    for (const XyNode& cell : mPlanted) map->SetObstacle(cell.x, cell.y, false);
  // Emptied even when there is no current map, so that old cells are not released on a later one.
  mPlanted.clear();
}

PerformNodePtr ZhongTreeImpact::OnExitRound() {
  Release();
  return nullptr;
}

void ZhongTreeImpact::OnAbilityDisable() { Release(); }

}  // namespace varnos
