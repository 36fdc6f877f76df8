/*
 * Validates a map layout, indexes it and answers lookups by key, cell and area id. Check can
 * remove objects, which shifts positions in tileDatas, so Init has to follow it and be repeated
 * whenever the vectors change. GetTriggerArea depends on the maps Init builds; the other lookups
 * scan the vectors and work without them.
 */
#include "data/tables/TileMapTable.h"

#include <algorithm>

#include "core/GridMap.h"
#include "core/Utils.h"
#include "platform/base/Log.h"

namespace varnos {

namespace {
using GM = Korbane::GridMap;

std::string CellText(std::int32_t key) {
  return "(" + std::to_string(GM::GetX(key)) + ", " + std::to_string(GM::GetY(key)) + ")";
}
}  // namespace

// Returns false only for a bad size, leaving the table as it was. Bad objects are logged and
// removed, and the result is still true.
bool TileMapTable::Check(const std::string& mapName) {
  const std::string map = "The layout of " + mapName;
  auto side = [](std::int32_t v) { return v >= 1 && v <= kMaxSide; };
  // Both sides are checked before the area, and the product is taken in 64 bits so that it cannot
  // overflow.
  if (!side(width) || !side(height) || std::int64_t{width} * std::int64_t{height} > GM::kMaxCells) {
    engine::Log::Error(map + " is refused: its size " + std::to_string(width) + " x " +
                       std::to_string(height) + " is not 1 to " + std::to_string(kMaxSide) +
                       " on a side and at most " + std::to_string(GM::kMaxCells) + " cells");
    return false;
  }
  std::vector<std::int32_t> dropped;
  std::vector<TileData> kept;
  kept.reserve(tileDatas.size());
  for (std::size_t i = 0; i < tileDatas.size(); ++i) {
    const TileData& tile = tileDatas[i];
    std::string why;
    const std::int32_t layer = tile.layer();
    // Tested before the layer, because kNoId has layer field -8 and would otherwise be reported as
    // being on a wrong layer.
    if (tile.id == TileData::kNoId) {
      why = "has no id";
    } else if (layer < 0 || layer > 3) {
      why = "is on layer " + std::to_string(layer) + ", not 0 to 3";
    } else {
      int column = 0, row = 0;
      // The bounds apply to the column and row, not to the cell coordinates packed in the key, so
      // these are converted first.
      Utils::CoordinationToTileXY(tile.x(), tile.y(), column, row);
      if (column < 0 || row < 0 || column >= width || row >= height)
        why = "lies outside the " + std::to_string(width) + " x " + std::to_string(height) + " map";
    }
    if (why.empty()) {
      kept.push_back(tile);
      continue;
    }
    const std::string where = tile.id == TileData::kNoId
                                  ? "object " + std::to_string(i)
                                  : "object " + std::to_string(i) + " at cell " + CellText(tile.id);
    engine::Log::Error(map + ": " + where + " " + why + "; it is left out");
    dropped.push_back(tile.id);
  }
  tileDatas = std::move(kept);
  // What the map starts with names objects by key: a dropped one is not started either.
  if (!dropped.empty())
    std::erase_if(initTiles, [&](std::int32_t key) {
      // GetTileData scans tileDatas, so this has to come after the kept objects are moved in. Keys
      // that were not dropped stay, even if they name no object.
      return std::find(dropped.begin(), dropped.end(), key) != dropped.end() && !GetTileData(key);
    });
  return true;
}

void TileMapTable::Init() {
  mDicTileDatas_.clear();
  mTriggerOpenArea_.clear();
  mDicAreas_.clear();
  // Stores positions rather than pointers; for a repeated id the last position stays.
  for (std::size_t i = 0; i < tileDatas.size(); ++i) mDicTileDatas_[tileDatas[i].id] = i;
  for (std::size_t i = 0; i < tileAreas.size(); ++i) {
    const TileArea& area = tileAreas[i];
    mDicAreas_[area.id] = i;
    // A cell may trigger several areas, which are listed in table order.
    for (std::int32_t cell : area.triggerArea) mTriggerOpenArea_[cell].push_back(area.id);
  }
}

// The pointer leads into tileDatas and is valid only until that vector changes.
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

// Looks up the cell key without a layer, the form triggerArea uses. A cell that triggers nothing
// gives an empty list.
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
