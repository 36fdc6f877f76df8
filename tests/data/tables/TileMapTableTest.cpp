/*
 * Follows a scene layout from its stored JSON to its lookups. Reading fills plain lists, Check
 * refuses a layout of bad size and drops objects that cannot be placed, and Init builds the maps
 * from cell or id to list position that the trigger lookups rest on. A cell is one integer that
 * packs layer, x and y, so the tests build it with GridMap::GetPoint or give the stored number.
 */
#include "data/tables/TileMapTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/GridMap.h"
#include "platform/objects/JsonFields.h"
#include "tests/data/LogCapture.h"

#include <nlohmann/json.hpp>

namespace varnos {
namespace {

using Korbane::GridMap;
using ::testing::ElementsAre;

// Holds duplicates of each kind: two objects share a cell, two areas share id 1, and area 2 names
// its trigger cell twice. The tests compare list positions, so the order of the entries matters.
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

// Keeps order and repeats, so an area found twice is listed twice. The pointers lead into the
// table's own tileAreas, which must not change while they are used.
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
  // The map holds a position in tileDatas: the second object on this cell, at position 1, replaces
  // the entry of the first.
  EXPECT_EQ(t.mDicTileDatas().at(GridMap::GetPoint(1, 2, 3)), 1u);
  EXPECT_EQ(t.GetTileData(GridMap::GetPoint(0, -1, 4))->x(), -1);
  // The layer is part of the key: x 2, y 3 is filled on layer 1 but not on layer 0.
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
  // The copy gets no Init of its own, so its lookups came along with it. They hold positions and
  // not pointers, so clearing the list of t does not touch them.
  TileMapTable copy = t;
  t.tileAreas.clear();
  EXPECT_EQ(copy.GetTriggerArea(4, 4).size(), 4u);
}

TEST(TileMapTableTest, ReadsItsStoredFields) {
  // A stored cell is layer * 268435456 + x * 16384 + y: 278544 is 17 * 16384 + 16, which gives x
  // 17 and y 16 on layer 0. Enums may be given by name or by number, as startDir and sceneType
  // show.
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

TEST(TileMapTableTest, ALayoutOfNoSensibleSizeIsRefusedByName) {
  struct Case {
    std::int32_t width, height;
    bool kept;
  };
  // Width alone does not decide: 8192 x 128 is kept with 1048576 cells, while 2048 x 2048,
  // narrower but with 4194304 cells, is refused.
  for (const Case& c : {Case{-1, 32, false}, Case{100000, 32, false}, Case{32, 0, false},
                        Case{2048, 2048, false}, Case{8192, 128, true}, Case{1, 1, true}}) {
    testing::LogCapture log;
    TileMapTable t;
    t.width = c.width;
    t.height = c.height;
    EXPECT_EQ(t.Check("Dungeon9"), c.kept) << c.width << " x " << c.height;
    if (c.kept) {
      EXPECT_TRUE(log.errors().empty());
    } else {
      ASSERT_EQ(log.errors().size(), 1u);
      EXPECT_THAT(log.errors()[0],
                  ::testing::HasSubstr("The layout of Dungeon9 is refused: its size " +
                                       std::to_string(c.width) + " x " + std::to_string(c.height)));
    }
  }
}

TEST(TileMapTableTest, ObjectsWithoutAnIdOffTheLayersOrOffTheMapAreLeftOutByCell) {
  // 268451841 unpacks to layer 1, cell (1, 1), and 268468231 to layer 1, cell (2, 7). -1879031807
  // is cell (1, 1) again but on layer -7, so the layer alone rules it out.
  auto json = nlohmann::json::parse(R"({"width": 4, "height": 4, "tileDatas": [
      {"spriteId": 1, "sceneObjType": 1},
      {"id": 268451841, "spriteId": 2, "sceneObjType": 1},
      {"id": 268468231, "spriteId": 3, "sceneObjType": 1},
      {"id": -1879031807, "spriteId": 4, "sceneObjType": 1},
      {"id": 268451847, "spriteId": 5, "sceneObjType": 1}],
    "initTiles": [268451841, 268468231, -1879031807]})");
  TileMapTable t;
  engine::JsonFields reader("Dungeon9");
  ASSERT_TRUE(reader.Read(json, t));
  // Opened after the read, so it holds what Check writes and nothing from the reader.
  testing::LogCapture log;
  // Bad objects do not refuse the layout: Check removes them and still returns true.
  ASSERT_TRUE(t.Check("Dungeon9"));
  // Cell (1, 1) lies in column 1, row 0; (2, 7) in row 5 of a map 4 rows high; (1, 7) in row 6.
  ASSERT_EQ(t.tileDatas.size(), 1u);
  EXPECT_EQ(t.tileDatas[0].spriteId, 2);
  // The two cells dropped from initTiles add no log line; the four errors below are all about
  // objects.
  EXPECT_THAT(t.initTiles, ElementsAre(268451841));
  // The numbers are positions in the list as it was read, so object 4 keeps its number although
  // three before it were dropped.
  EXPECT_THAT(log.errors(),
              ElementsAre("The layout of Dungeon9: object 0 has no id; it is left out",
                          "The layout of Dungeon9: object 2 at cell (2, 7) lies outside the 4 x 4 "
                          "map; it is left out",
                          "The layout of Dungeon9: object 3 at cell (1, 1) is on layer -7, not 0 "
                          "to 3; it is left out",
                          "The layout of Dungeon9: object 4 at cell (1, 7) lies outside the 4 x 4 "
                          "map; it is left out"));
}

}  // namespace
}  // namespace varnos
