/*
 * Answers and changes walkability through LayerIndex, which creates a missing layer on first use
 * and turns a cell into a checked index. Even a CanWalk query can therefore fill navMeshLayer.
 */
#include "world/grid/Map.h"

#include <cstddef>

#include "core/GridMap.h"
#include "platform/base/Log.h"

namespace varnos::Korbane {

std::int64_t Map::LayerIndex(std::int32_t x, std::int32_t y) {
  if (!navMeshLayer) {
    const std::int64_t cells = std::int64_t{width} * heigth;
    if (width < 0 || heigth < 0 || cells > GridMap::kMaxCells) {
      engine::Log::Error("Map: no walk layer for a map of " + std::to_string(width) + " x " +
                         std::to_string(heigth) + " cells");
      // An empty layer still counts as present, so the error is logged once and later calls find
      // no cell.
      navMeshLayer.emplace();
    } else {
      navMeshLayer.emplace(static_cast<std::size_t>(cells), GridMap::UNWALK_INVISIBLE);
    }
  }
  // x needs its own check: at width 10, cell (10, 0) would otherwise land on index 10, which is
  // cell (0, 1).
  if (x < 0 || y < 0 || x >= width || y >= heigth) return -1;
  const std::int64_t i = std::int64_t{x} + std::int64_t{y} * width;
  return i < static_cast<std::int64_t>(navMeshLayer->size()) ? i : -1;
}

bool Map::CanWalk(std::int32_t x, std::int32_t y) {
  const std::int64_t i = LayerIndex(x, y);
  return i >= 0 && (*navMeshLayer)[static_cast<std::size_t>(i)] == GridMap::WALK_VISIBLE;
}

void Map::SetWalk(std::int32_t x, std::int32_t y, bool walk) {
  const std::int64_t i = LayerIndex(x, y);
  if (i < 0) return;
  (*navMeshLayer)[static_cast<std::size_t>(i)] =
      walk ? GridMap::WALK_VISIBLE : GridMap::UNWALK_INVISIBLE;
}

}  // namespace varnos::Korbane
