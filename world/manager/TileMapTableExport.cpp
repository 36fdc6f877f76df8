/*
 * Fills a TileMapTable from editor records, turning each layer and cell into the single integer
 * key that GridMap::GetPoint makes. AddTileData and FillTileAreas only append, so a table that is
 * to be written afresh has to go through ClearData first, or its old rows stay beside the new
 * ones. GetSceneObjType works on the finished records and needs the sprite collection the ids
 * refer to.
 */
#include "world/manager/TileMapTableExport.h"

#include "core/GridMap.h"
#include "core/base/Parse.h"
#include "render/sprite/GameSpriteDefinition.h"

namespace varnos {

void TileMapTableExport::ClearData(TileMapTable& table) {
  table.tileDatas.clear();
  table.initTiles.clear();
  table.tileAreas.clear();
  table.randomTiles.clear();
}

void TileMapTableExport::AddTileData(TileMapTable& table, std::int32_t layer, std::int32_t x,
                                     std::int32_t y, std::int32_t spriteId, SceneObjType type,
                                     const SceneObjInfo* info) {
  TileData data;
  data.id = Korbane::GridMap::GetPoint(layer, x, y);
  data.spriteId = spriteId;
  data.sceneObjType = type;
  // Without an editor record the relevance and direction keep the defaults of TileData.
  if (info) {
    data.relevanceID = Parse::Int32(info->releveanceStrID).value_or(0);
    data.direction = info->movedirection;
  }
  table.tileDatas.push_back(data);
}

void TileMapTableExport::FillTileAreas(TileMapTable& table,
                                       const std::vector<TileOpenArea>& areas) {
  for (const TileOpenArea& a : areas) table.tileAreas.push_back(MakeTileArea(a));
}

TileArea TileMapTableExport::MakeTileArea(const TileOpenArea& source) {
  TileArea area;
  area.id = source.id;
  area.repetition = source.repetition;
  // Despite its name the lambda copies: the source lists stay as they are. The layer inside a
  // stored key is dropped, so a key for cell (4, 7) listed under layer 3 becomes GetPoint(3, 4,
  // 7).
  auto move = [](const std::vector<LayerArea>& from, std::vector<std::int32_t>& to) {
    for (const LayerArea& l : from)
      for (std::int32_t k : l.areas)
        to.push_back(Korbane::GridMap::GetPoint(l.layer, Korbane::GridMap::GetX(k),
                                                Korbane::GridMap::GetY(k)));
  };
  move(source.openArea, area.openArea);
  move(source.closeArea, area.closeArea);
  area.triggerArea = source.triggerArea;
  return area;
}

SceneObjType TileMapTableExport::GetSceneObjType(const TileData& data,
                                                 const engine::SpriteCollectionData& collection) {
  if (data.sceneObjType != SceneObjType::None) return data.sceneObjType;
  // Only the low 24 bits pick the definition: 0x01000005 looks up sprite 5.
  const engine::SpriteDefinition* def = collection.Definition(data.spriteId & 0xFFFFFF);
  return def ? GameSpriteDefinition::Of(*def).sceneObjType : SceneObjType::None;
}

}  // namespace varnos
