#include "data/tables/TileMapTable.h"

#include <algorithm>

#include "core/GridMap.h"

namespace varnos {

void TileMapTable::Init() {
  mDicTileDatas_.clear();
  mTriggerOpenArea_.clear();
  mDicAreas_.clear();
  for (std::size_t i = 0; i < tileDatas.size(); ++i) mDicTileDatas_[tileDatas[i].id] = i;
  for (std::size_t i = 0; i < tileAreas.size(); ++i) {
    const TileArea& area = tileAreas[i];
    mDicAreas_[area.id] = i;
    for (std::int32_t cell : area.triggerArea) mTriggerOpenArea_[cell].push_back(area.id);
  }
}

const TileData* TileMapTable::GetTileData(std::int32_t key) const {
  auto it = std::find_if(tileDatas.begin(), tileDatas.end(),
                         [key](const TileData& t) { return t.id == key; });
  return it == tileDatas.end() ? nullptr : &*it;
}

const TileData* TileMapTable::GetTileData(std::int32_t layer, std::int32_t x,
                                          std::int32_t y) const {
  return GetTileData(Korbane::GridMap::GetPoint(layer, x, y));
}

const TileArea* TileMapTable::GetTileArea(std::int32_t id) const {
  auto it = std::find_if(tileAreas.begin(), tileAreas.end(),
                         [id](const TileArea& a) { return a.id == id; });
  return it == tileAreas.end() ? nullptr : &*it;
}

std::vector<const TileArea*> TileMapTable::GetTriggerArea(std::int32_t x, std::int32_t y) const {
  std::vector<const TileArea*> areas;
  auto it = mTriggerOpenArea_.find(Korbane::GridMap::GetPoint(x, y));
  if (it == mTriggerOpenArea_.end()) return areas;
  for (std::int32_t id : it->second)
    if (auto area = mDicAreas_.find(id); area != mDicAreas_.end())
      areas.push_back(&tileAreas[area->second]);
  return areas;
}

bool TileMapTable::HasRandomTile(std::int32_t key) const {
  return std::find(randomTiles.begin(), randomTiles.end(), key) != randomTiles.end();
}

}  // namespace varnos
