/*
 * First collects the free floor cells around the owner, then draws from that list and takes each
 * drawn entry out, so it is not used twice. Every draw adds a creation node to the returned
 * parallel node, which stays empty when no cell fits.
 */
#include "abilities/ZiBaoTwoImpact.h"

#include <vector>

#include "abilities/CreateSceneObjNode.h"
#include "abilities/SceneSquare.h"
#include "abilities/perform/ParallelNode.h"
#include "actors/Actor.h"
#include "core/pools/NodePool.h"
#include "data/team/GameUtils.h"
#include "world/manager/TileMapManager.h"

namespace varnos {

PerformNodePtr ZiBaoTwoImpact::OnDeath(LifeTarget*) {
  auto parallel = NodePool::GetNode<ParallelNode>();
  Actor* owner = actor();
  TileMapManager* map = TileMapManager::current();
  if (!owner || !map) return parallel;
  std::vector<SceneObj*> cells;
  SceneSquare::OfType(owner->tallyBook.curXpos(), owner->tallyBook.curYpos(), 1, roundParam(),
                      SceneObjType::Floor, [&](SceneObj* floor) {
                        const int x = floor->xPos();
                        const int y = floor->yPos();
                        if (x == owner->xPos() && y == owner->yPos()) return;
                        if (map->GetSceneObj(2, x, y)) return;
                        SceneObj* top = map->GetRealSceneObj(3, x, y);
                        // An actor standing on the cell does not rule it out.
                        if (top && !dynamic_cast<Actor*>(top)) return;
                        cells.push_back(floor);
                      });
  // With countParam 5 and three free cells, three walls are made; 0 or less makes none.
  for (std::int32_t n = countParam(); n > 0 && !cells.empty(); --n) {
    // The result is used directly as an index, which relies on Random staying below its upper
    // bound.
    const auto at = static_cast<std::size_t>(GameUtils::Random(0, static_cast<int>(cells.size())));
    auto wall = NodePool::GetNode<CreateSceneObjNode>();
    wall->SetInfo(cells[at]->xPos(), cells[at]->yPos(), 2, SceneObjType::FireWall, intParam() - 1,
                  maxIntParam());
    parallel->AddNode(std::move(wall));
    cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return parallel;
}

}  // namespace varnos
