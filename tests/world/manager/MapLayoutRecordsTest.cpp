/*
 * Checks the containers and steps that turn an edited map layout into the cells of a running map.
 * The first test covers the object list of one cell. The next two cover the export helpers, which
 * write tile records and areas into a table and settle the kind of a record. The last two pass a
 * key set through TileResourceCtrl::InitTile, which edits the set in place by the limits given for
 * each resource. They share ResourceTable as their layout and count the surviving keys with Kept.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/GridMap.h"
#include "platform/base/Pcg32.h"
#include "platform/base/Random.h"
#include "render/sprite/GameSpriteDefinition.h"
#include "tests/support/objects/EngineTestSupport.h"
#include "world/manager/TileAreaEventNode.h"
#include "world/manager/TileMapTableExport.h"
#include "world/manager/TileResourceCtrl.h"
#include "world/manager/TileSceneObjs.h"

namespace varnos {
namespace {

using GM = Korbane::GridMap;

// The cell list asks no more of its element type than this member, so these tests need no engine
// objects.
struct FakeObj {
  SceneObjType sceneObjType = SceneObjType::None;
};

TEST(TileSceneObjsList, AddRemoveAndLookUpByKind) {
  FakeObj wall{SceneObjType::Wall}, floor{SceneObjType::Floor}, mob{SceneObjType::Mob};
  TileSceneObjs<FakeObj> cell;
  EXPECT_EQ(cell.GetOneSceneObj(), nullptr);
  EXPECT_TRUE(cell.AddSceneObj(&floor));
  EXPECT_TRUE(cell.AddSceneObj(&wall));
  // Adding a pointer that is already in the list is refused, which keeps the size at 2 below.
  EXPECT_FALSE(cell.AddSceneObj(&floor));
  EXPECT_EQ(cell.sceneObjs().size(), 2u);
  // With two objects in the cell the earlier one is returned; the wall takes its place once the
  // floor is removed.
  EXPECT_EQ(cell.GetOneSceneObj(), &floor);
  EXPECT_EQ(cell.GetSceneObjByType(SceneObjType::Wall), &wall);
  EXPECT_EQ(cell.GetSceneObjByType(SceneObjType::Mob), nullptr);
  EXPECT_FALSE(cell.RemoveSceneObj(&mob));
  EXPECT_TRUE(cell.RemoveSceneObj(&floor));
  EXPECT_EQ(cell.GetOneSceneObj(), &wall);
  cell.Clear();
  EXPECT_TRUE(cell.sceneObjs().empty());
  EXPECT_EQ(TileAreaEventNode(3, 7), (TileAreaEventNode{3, 7}));
}

TEST(TileMapTableExport, RecordsAndAreasFromTheEditor) {
  TileMapTable table;
  // ClearData has to leave this entry alone while it empties the random and initial tiles.
  table.randomEnemyTiles.push_back({});
  table.randomTiles = {1};
  table.initTiles = {2};
  struct Case {
    const char* relevance;
    std::int32_t want;
  };
  // The whole text must be a number: "12x" gives 0, not 12, while a leading minus is accepted.
  const Case cases[] = {{"1203", 1203}, {"", 0}, {"abc", 0}, {"-4", -4}, {"12x", 0}};
  TileMapTableExport::ClearData(table);
  EXPECT_TRUE(table.randomTiles.empty());
  EXPECT_TRUE(table.initTiles.empty());
  EXPECT_EQ(table.randomEnemyTiles.size(), 1u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.relevance);
    SceneObjInfo info;
    info.releveanceStrID = c.relevance;
    info.movedirection = MoveDirection::Left;
    TileMapTableExport::AddTileData(table, 3, 4, 5, 9, SceneObjType::Mob, &info);
    EXPECT_EQ(table.tileDatas.back().relevanceID, c.want);
    EXPECT_EQ(table.tileDatas.back().direction, MoveDirection::Left);
    EXPECT_EQ(table.tileDatas.back().id, GM::GetPoint(3, 4, 5));
  }
  // Without editor info the record falls back to relevance 0 and direction Forward.
  TileMapTableExport::AddTileData(table, 1, -2, 7, 4, SceneObjType::Floor, nullptr);
  EXPECT_EQ(table.tileDatas.back().relevanceID, 0);
  EXPECT_EQ(table.tileDatas.back().direction, MoveDirection::Forward);
  EXPECT_EQ(table.tileDatas.back().x(), -2);

  // A stored key on layer 2 in a layer-1 area lands on layer 1.
  TileOpenArea open;
  open.id = 12;
  open.repetition = true;
  // The second key is built without a layer and also takes the area's layer 1. The trigger keys
  // further down keep their layerless form.
  open.openArea = {LayerArea{0, 1, {GM::GetPoint(2, 3, 4), GM::GetPoint(5, 6)}}};
  open.closeArea = {LayerArea{0, 3, {GM::GetPoint(1, 1)}}};
  open.triggerArea = {GM::GetPoint(3, 3)};
  // The same area is passed twice and gives two entries, so equal ids are not merged.
  TileMapTableExport::FillTileAreas(table, {open, open});
  ASSERT_EQ(table.tileAreas.size(), 2u);
  const TileArea& a = table.tileAreas[0];
  EXPECT_EQ(a.id, 12);
  EXPECT_TRUE(a.repetition);
  EXPECT_EQ(a.openArea, (std::vector<std::int32_t>{GM::GetPoint(1, 3, 4), GM::GetPoint(1, 5, 6)}));
  EXPECT_EQ(a.closeArea, (std::vector<std::int32_t>{GM::GetPoint(3, 1, 1)}));
  EXPECT_EQ(a.triggerArea, open.triggerArea);
}

TEST(TileMapTableExport, SceneObjectKindFromTheRecordOrItsSprite) {
  engine::SpriteCollectionData collection;
  engine::SpriteDefinition def;
  def.name = "door";
  auto game = std::make_shared<GameSpriteDefinition>();
  game->sceneObjType = SceneObjType::Portal;
  def.data = game;
  collection.spriteDefinitions = {def};
  TileData record;
  record.spriteId = 0x01000000;  // flags do not select the sprite
  EXPECT_EQ(TileMapTableExport::GetSceneObjType(record, collection), SceneObjType::Portal);
  // A kind set on the record wins over the sprite's, so Portal is no longer the answer.
  record.sceneObjType = SceneObjType::Wall;
  EXPECT_EQ(TileMapTableExport::GetSceneObjType(record, collection), SceneObjType::Wall);
  record.sceneObjType = SceneObjType::None;
  // The collection holds one sprite, so index 7 finds none and the kind stays None.
  record.spriteId = 7;
  EXPECT_EQ(TileMapTableExport::GetSceneObjType(record, collection), SceneObjType::None);
}

// A layout with tiles of resource 5 (sprite 4) at keys 10 to 16, of resource 8 at 20 and 21,
// and a plain tile at 30; key 40 has no record.
TileMapTable ResourceTable() {
  TileMapTable t;
  for (int k = 10; k <= 16; ++k) t.tileDatas.push_back({k, 4});
  t.tileDatas.push_back({20, 0x01000007});
  t.tileDatas.push_back({21, 7});
  t.tileDatas.push_back({30, 1});
  t.Init();
  return t;
}

// Both ends are included and a repeated key counts again, so Kept(set, k, k) == 1 means that k is
// present exactly once.
int Kept(const std::vector<std::int32_t>& set, int from, int to) {
  int n = 0;
  for (std::int32_t k : set) n += k >= from && k <= to ? 1 : 0;
  return n;
}

TEST(TileResourceChoice, LimitsCountUsedTilesAndDrawTheRest) {
  engine::testing::World world;
  // A fixed seed repeats the same draws on each run, including the 20 that must not all be equal.
  engine::Random::SetSource(std::make_unique<engine::Pcg32>(7));
  const TileMapTable table = ResourceTable();
  struct Case {
    const char* limits;
    std::vector<std::int32_t> used;
    int keptOf5, keptOf8;
  };
  // In ";5;,3;8,1,4" the entries "5" and ",3" lack a number and are dropped, but "8,1,4" still
  // limits resource 8 to 1 and its third value is ignored.
  const Case cases[] = {
      {"5,2", {10}, 2, 2},        // the used tile and one of the six candidates
      {"5,2;8,1", {}, 2, 1},      // flags do not hide a tile's resource
      {"5,0", {}, 0, 2},          // a zero limit removes every candidate
      {"5,1", {10, 11}, 2, 2},    // below zero after the used tiles: only the used stay
      {"5,3;5,9", {}, 7, 2},      // a repeated id keeps its last limit
      {";5;,3;8,1,4", {}, 7, 1},  // broken entries are skipped
      {"", {}, 7, 2},             // no limits: nothing changes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limits);
    std::vector<std::int32_t> set = {10, 11, 12, 13, 14, 15, 16, 20, 21, 30, 40};
    TileResourceCtrl ctrl;
    // The callback gets the resource id, 5 or 8, not the sprite number 4 or 7 from the record.
    ctrl.InitTile(table, set, c.limits, [&](std::int32_t key, std::int32_t resource) {
      EXPECT_TRUE(resource == 5 || resource == 8);
      return std::find(c.used.begin(), c.used.end(), key) != c.used.end();
    });
    EXPECT_EQ(Kept(set, 10, 16), c.keptOf5);
    EXPECT_EQ(Kept(set, 20, 21), c.keptOf8);
    for (std::int32_t used : c.used) EXPECT_EQ(Kept(set, used, used), 1);
    // Tiles of other resources and keys without a record stay.
    EXPECT_EQ(Kept(set, 30, 40), 2);
    EXPECT_EQ(world.errors.size(),
              std::string_view(c.limits).find('x') == std::string_view::npos ? 0u : 1u);
    world.errors.clear();
  }
  // The choice is drawn anew on every build.
  std::vector<std::vector<std::int32_t>> seen;
  for (int i = 0; i < 20; ++i) {
    std::vector<std::int32_t> set = {10, 11, 12, 13, 14, 15, 16};
    TileResourceCtrl ctrl;
    // With no callback no tile counts as used, so both places are drawn from the seven keys.
    ctrl.InitTile(table, set, "5,2", nullptr);
    ASSERT_EQ(ctrl.mListTileResource.size(), 1u);
    EXPECT_EQ(ctrl.mListTileResource[0].createList.size(), 2u);
    EXPECT_EQ(set.size(), 2u);
    if (std::find(seen.begin(), seen.end(), set) == seen.end()) seen.push_back(set);
  }
  EXPECT_GT(seen.size(), 1u);
}

// No map table is loaded here, so the call without a limits text finds nothing to apply.
TEST(TileResourceChoice, WithoutAMapRowTheSetIsUnchanged) {
  engine::testing::World world;
  const TileMapTable table = ResourceTable();
  std::vector<std::int32_t> set = {10, 11, 20};
  TileResourceCtrl ctrl;
  ctrl.InitTile(table, set);
  EXPECT_EQ(set, (std::vector<std::int32_t>{10, 11, 20}));
  EXPECT_TRUE(ctrl.mListTileResource.empty());
}

}  // namespace
}  // namespace varnos
