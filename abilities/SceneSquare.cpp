/*
 * Searches a square of map cells: one shared walk bounds the range and hands each cell to a query,
 * which passes on what the map holds there. The random floor pick is built on the occupant query,
 * and the floor and wall types are read from an object's resource row.
 */
#include "abilities/SceneSquare.h"

#include <algorithm>
#include <vector>

#include "data/tables/RewardRows.h"
#include "data/team/GameUtils.h"
#include "world/manager/TileMapManager.h"
#include "world/objects/SceneObj.h"

namespace varnos {

namespace {

// Calls f for (2 × range + 1)² cells: a range of 1 gives 9, a range of 0 just the centre.
template <class F>
void Walk(int x, int y, int range, F&& f) {
  if (range < 0 || !TileMapManager::current()) return;
  range = std::min(range, SceneSquare::kMaxRange);
  for (int i = x - range; i <= x + range; ++i)
    for (int j = y - range; j <= y + range; ++j) f(i, j);
}

}  // namespace

void SceneSquare::Occupants(int x, int y, int layer, int range, const Visit& visit) {
  Walk(x, y, range, [&](int i, int j) {
    if (SceneObj* obj = TileMapManager::current()->GetRealSceneObj(layer, i, j)) visit(obj);
  });
}

void SceneSquare::OfType(int x, int y, int layer, int range, SceneObjType type,
                         const Visit& visit) {
  Walk(x, y, range, [&](int i, int j) {
    if (SceneObj* obj = TileMapManager::current()->GetSceneObj(layer, i, j, type)) visit(obj);
  });
}

SceneObj* SceneSquare::RandomEmptyFloor(int x, int y, int range) {
  std::vector<SceneObj*> floors;
  Occupants(x, y, 1, range, [&](SceneObj* obj) {
    if (obj->sceneObjType != SceneObjType::Floor) return;
    // Layer 1 supplied the floor; layer 3 is the actor layer, checked at the floor's own cell.
    if (!TileMapManager::current()->GetRealSceneObj(3, obj->xPos(), obj->yPos()))
      floors.push_back(obj);
  });
  if (floors.empty()) return nullptr;
  // The index stays in bounds because the upper limit given to Random, the candidate count, is
  // left out of the draw.
  return floors[static_cast<std::size_t>(GameUtils::Random(0, static_cast<int>(floors.size())))];
}

std::optional<std::int32_t> SceneSquare::FloorType(const SceneObj* obj) {
  auto row = obj ? obj->GetResourcesData() : nullptr;
  if (!row) return std::nullopt;
  return row->floorType;
}

std::optional<std::int32_t> SceneSquare::WallType(const SceneObj* obj) {
  auto row = obj ? obj->GetResourcesData() : nullptr;
  if (!row) return std::nullopt;
  return row->wallType;
}

}  // namespace varnos
