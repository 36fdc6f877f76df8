#include "data/tables/TileMapTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/GridMap.h"
#include "platform/objects/JsonFields.h"

#include <nlohmann/json.hpp>

namespace varnos {
namespace {

using Korbane::GridMap;
using ::testing::ElementsAre;

TileMapTable Layout() {
  TileMapTable t;
  t.tileDatas = {{GridMap::GetPoint(1, 2, 3), 5, SceneObjType::Wall, MoveDirection::Left, 0},
                 {GridMap::GetPoint(1, 2, 3), 6, SceneObjType::Mob, MoveDirection::Right, 9},
                 {GridMap::GetPoint(0, -1, 4), 7, SceneObjType::Floor, MoveDirection::Forward, 0}};
  const std::int32_t cell = GridMap::GetPoint(4, 4);
  t.tileAreas = {{1, false, {cell, GridMap::GetPoint(5, 5)}, {}, {}},
                 {2, true, {cell, cell}, {GridMap::GetPoint(2, 1, 1)}, {}},
                 {1, false, {GridMap::GetPoint(9, 9)}, {}, {}},
                 {3, false, {cell}, {}, {}}};
  t.randomTiles = {GridMap::GetPoint(7, 7)};
  return t;
}

std::vector<std::int32_t> Ids(const std::vector<const TileArea*>& areas) {
  std::vector<std::int32_t> ids;
  for (const TileArea* a : areas) ids.push_back(a->id);
  return ids;
}

TEST(TileMapTableTest, InitBuildsTheLookups) {
  TileMapTable t = Layout();
  t.Init();
  // The list lookups answer the first match; the id lookups keep the later.
  EXPECT_EQ(t.GetTileData(1, 2, 3)->spriteId, 5);
  EXPECT_EQ(t.mDicTileDatas().at(GridMap::GetPoint(1, 2, 3)), 1u);
  EXPECT_EQ(t.GetTileData(GridMap::GetPoint(0, -1, 4))->x(), -1);
  EXPECT_EQ(t.GetTileData(0, 2, 3), nullptr);
  EXPECT_EQ(t.GetTileArea(1), &t.tileAreas[0]);
  EXPECT_EQ(t.mDicAreas().at(1), 2u);
  EXPECT_EQ(t.GetTileArea(4), nullptr);
  // Area ids by trigger cell in table order, a doubled cell listed twice; the id of area 1
  // now names the later area, which does not list this cell.
  EXPECT_THAT(t.mTriggerOpenArea().at(GridMap::GetPoint(4, 4)), ElementsAre(1, 2, 2, 3));
  auto areas = t.GetTriggerArea(4, 4);
  EXPECT_THAT(Ids(areas), ElementsAre(1, 2, 2, 3));
  EXPECT_EQ(areas[0], &t.tileAreas[2]);
  EXPECT_TRUE(t.GetTriggerArea(6, 6).empty());
  EXPECT_TRUE(t.HasRandomTile(GridMap::GetPoint(7, 7)));
  EXPECT_FALSE(t.HasRandomTile(GridMap::GetPoint(1, 7, 7)));
  // Init again rebuilds the same lookups, and a copy looks into its own lists.
  t.Init();
  EXPECT_EQ(t.mTriggerOpenArea().at(GridMap::GetPoint(4, 4)).size(), 4u);
  TileMapTable copy = t;
  t.tileAreas.clear();
  EXPECT_EQ(copy.GetTriggerArea(4, 4).size(), 4u);
}

TEST(TileMapTableTest, ReadsItsStoredFields) {
  auto json = nlohmann::json::parse(R"({
    "width": 20, "height": 10, "startX": 3, "startY": 4, "startDir": "Backward",
    "sceneType": 1, "initTiles": [16384],
    "tileDatas": [{"id": 278544, "spriteId": 16777217, "sceneObjType": "Mob", "direction": 1,
                   "relevanceID": 1001}],
    "tileAreas": [{"id": 1, "repetition": true, "triggerArea": [65540], "openArea": [268500996],
                   "closeArea": []}],
    "randomTiles": [81924], "randomEnemyTiles": [{"areas": [1, 2]}, {"areas": []}]})");
  TileMapTable t;
  engine::JsonFields reader("Scene1");
  ASSERT_TRUE(reader.Read(json, t));
  EXPECT_EQ(t.startDir, MoveDirection::Backward);
  EXPECT_EQ(t.sceneType, SceneType::RabbitWar);
  ASSERT_EQ(t.tileDatas.size(), 1u);
  EXPECT_EQ(t.tileDatas[0].sceneObjType, SceneObjType::Mob);
  EXPECT_EQ(t.tileDatas[0].layer(), 0);
  EXPECT_EQ(t.tileDatas[0].x(), 17);
  EXPECT_EQ(t.tileDatas[0].y(), 16);
  EXPECT_TRUE(t.tileAreas[0].repetition);
  EXPECT_THAT(t.randomEnemyTiles[0].areas, ElementsAre(1, 2));
}

}  // namespace
}  // namespace varnos
