// Areas opening and closing ring by ring, exploration of the mask, water spreading, the roaming
// window and the deferred rebuilds, over a fixture map.
#include <gtest/gtest.h>

#include <pthread.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/Utils.h"
#include "data/tables/ItemRows.h"
#include "data/tables/MapRows.h"
#include "tests/world/manager/MapManagerFixture.h"
#include "world/tilemap/TileMapMask.h"

namespace varnos::testing {
namespace {

class TileMapAreasTest : public MapManagerTest {
 protected:
  explicit TileMapAreasTest(int size = 16) : MapManagerTest(size) {}
  // The minimap tile of a cell on a layer (the icon), -1 for none.
  std::int32_t Icon(int x, int y, int layer) const {
    int column = 0, row = 0;
    Utils::CoordinationToTileXY(x, y, column, row);
    return minMap->GetTile(column, row, layer);
  }
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }
  std::int32_t Key(int layer, int x, int y) const { return GM::GetPoint(layer, x, y); }
};

// A 6 x 6 map, small enough to be filled by water.
class SmallMapAreasTest : public TileMapAreasTest {
 protected:
  SmallMapAreasTest() : TileMapAreasTest(6) {}
};

TEST_F(TileMapAreasTest, OpeningRevealsFloorsRingByRingAndTheGroundHalfwayThrough) {
  // Floors at distances 0, 1, 1 and 2 from (5, 8); gravel at 0 and 2. (A cell (x, y) of the
  // staggered grid lies on the map for 0 <= y - x < 16.)
  const std::vector<std::pair<int, int>> floors{{5, 8}, {6, 8}, {5, 9}, {7, 8}};
  std::vector<std::int32_t> keys;
  for (auto [x, y] : floors) {
    Lay(SceneObjType::Floor, x, y, 1, kWater, 0, false);
    keys.push_back(Key(1, x, y));
  }
  for (auto [x, y] : {std::pair{5, 8}, {6, 9}}) {
    Lay(SceneObjType::Gravel, x, y, 2, kWater, 0, false);
    keys.push_back(Key(2, x, y));
  }
  // A key without a record and a record whose cell is taken are skipped.
  keys.push_back(Key(1, 9, 12));
  Lay(SceneObjType::Floor, 8, 12, 1, kWater, 0, false);
  keys.push_back(Key(1, 8, 12));
  Bind();
  SceneObj* taken = Floor(8, 12);

  manager->OpenArea(keys, 5, 8, AreaCloseType::normal);
  // Registered at once: walk tests see the opened cells before they are shown.
  EXPECT_TRUE(manager->CanWalk(MoveType::normal, 7, 8));
  EXPECT_EQ(manager->GetSceneObjs(1, 8, 12)->sceneObjs(), std::vector<SceneObj*>{taken});
  EXPECT_EQ(manager->sceneObjCount(), 7u);
  for (auto [x, y] : floors) EXPECT_EQ(Icon(x, y, 1), -1);

  // Each appearance takes 0.3 s; the icon comes when it has landed. The floors start at 0, 0,
  // 0.2 and 0.2 s, the gravel at 0.2 s (half the floors' 0.4 s).
  StepSeconds(0.4);
  EXPECT_EQ(Icon(5, 8, 1), kWater);
  EXPECT_EQ(Icon(6, 8, 1), kWater);
  EXPECT_EQ(Icon(5, 9, 1), -1);
  EXPECT_EQ(Icon(7, 8, 1), -1);
  EXPECT_EQ(Icon(5, 8, 2), -1);
  StepSeconds(0.2);
  EXPECT_EQ(Icon(5, 9, 1), kWater);
  EXPECT_EQ(Icon(7, 8, 1), kWater);
  EXPECT_EQ(Icon(5, 8, 2), kWater);
  EXPECT_EQ(Icon(6, 9, 2), kWater);
}

TEST_F(TileMapAreasTest, ClosingExplodesRingByRingOrAllAtOnce) {
  for (AreaCloseType type : {AreaCloseType::normal, AreaCloseType::disappear}) {
    SCOPED_TRACE(engine::EnumName(type));
    Bind();
    std::vector<std::int32_t> keys;
    for (int x : {5, 6, 7}) {
      Floor(x, 8, kWater);
      keys.push_back(Key(1, x, 8));
    }
    keys.push_back(Key(1, 5, 8));  // listed twice, closed once
    ASSERT_EQ(Icon(7, 8, 1), kWater);
    manager->CloseArea(keys, 5, 8, type);
    // Off the registry at once, gone (icon cleared) when its explosion comes.
    EXPECT_EQ(manager->GetSceneObj(1, 5, 8), nullptr);
    EXPECT_EQ(manager->GetSceneObj(1, 7, 8), nullptr);
    Step();
    EXPECT_EQ(Icon(5, 8, 1), -1);
    EXPECT_EQ(Icon(6, 8, 1), -1);
    EXPECT_EQ(Icon(7, 8, 1), type == AreaCloseType::normal ? kWater : -1);
    StepSeconds(0.25);
    EXPECT_EQ(Icon(7, 8, 1), -1);
  }
}

TEST_F(TileMapAreasTest, ExplorationOpensTheBlockBeforeTheHero) {
  MapData dream;
  dream.id = 90;
  dream.scene = "Dream";
  dream.mapType = static_cast<std::int32_t>(MapType::dreamland);
  Load<MapTable>({dream});
  struct Case {
    bool dreamland;
    int iMin, iMax, jMin, jMax;
  };
  for (const Case& c : {Case{false, 8, 12, 13, 17}, Case{true, 8, 13, 13, 18}}) {
    SCOPED_TRACE(c.dreamland ? "dreamland" : "normal");
    team->nowSceneName = c.dreamland ? std::optional<std::string>("Dream") : std::nullopt;
    Bind();
    manager->OpenTile(10, 10);
    std::set<std::int32_t> want;
    for (int i = c.iMin; i <= c.iMax; ++i)
      for (int j = c.jMin; j <= c.jMax; ++j)
        if (!((i == c.iMin || i == c.iMax) && (j == c.jMin || j == c.jMax)))
          want.insert(GM::GetPoint(i, j));
    EXPECT_EQ(manager->openTiles(), want);
    EXPECT_EQ(manager->GetCurMapTanSuoValue(), c.dreamland ? 32 : 21);
    // The value never decreases: a second step only adds.
    manager->OpenTile(10, 11);
    EXPECT_GT(manager->GetCurMapTanSuoValue(), c.dreamland ? 32 : 21);
    for (std::int32_t key : want) EXPECT_TRUE(manager->openTiles().contains(key));
  }
}

TEST_F(SmallMapAreasTest, WaterFillsFloorlessCellsInTheDepthFirstOrder) {
  // Floors at a few cells; the fill order is the recursive walk's.
  Bind();
  const std::set<std::pair<int, int>> floors{{1, 2}, {2, 3}, {0, 4}};
  for (auto [x, y] : floors) Floor(x, y);
  std::vector<std::pair<int, int>> want{{0, 1}};
  std::set<std::pair<int, int>> filled{{0, 1}};
  std::function<void(int, int)> visit = [&](int x, int y) {
    const int dx[] = {0, 1, 0, -1}, dy[] = {1, 0, -1, 0};
    for (int d = 0; d < 4; ++d) {
      const int nx = x + dx[d], ny = y + dy[d];
      if (manager->ExceedBorder(nx, ny) || floors.contains({nx, ny}) || filled.contains({nx, ny}))
        continue;
      filled.insert({nx, ny});
      want.emplace_back(nx, ny);
      visit(nx, ny);
    }
  };
  visit(0, 1);

  SceneObj* water = Put(SceneObjType::Water, 0, 1, 1, kWater);
  manager->DissolveAround(0, 1, water);
  std::vector<std::pair<int, int>> got;
  manager->GetSceneObjs(SceneObjType::Water,
                        [&](SceneObj* o) { got.emplace_back(o->xPos(), o->yPos()); });
  EXPECT_EQ(got, want);
  EXPECT_GT(got.size(), 10u);
}

class LargeWaterTest : public MapManagerTest {
 protected:
  LargeWaterTest() : MapManagerTest(256) {}
};

TEST_F(LargeWaterTest, AFloorlessMapFillsWithoutOneCallPerCell) {
  Bind();
  SceneObj* water = Put(SceneObjType::Water, 0, 0, 1, kWater);
  // On a stack of 1 MB, which one call per cell of the 65,536 would overrun.
  struct Fill {
    TileMapManager* map;
    SceneObj* water;
  } fill{manager.get(), water};
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, 1 << 20);
  pthread_t thread;
  ASSERT_EQ(pthread_create(
                &thread, &attr,
                [](void* arg) -> void* {
                  auto* f = static_cast<Fill*>(arg);
                  f->map->DissolveAround(0, 0, f->water);
                  return nullptr;
                },
                &fill),
            0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
  int count = 0;
  manager->GetSceneObjs(SceneObjType::Water, [&](SceneObj*) { ++count; });
  EXPECT_EQ(count, 256 * 256);
}

TEST_F(TileMapAreasTest, RemovingAFloorLetsWaterInUnlessTheRemovalSaysNot) {
  for (bool withOutOp : {false, true}) {
    SCOPED_TRACE(withOutOp);
    Bind();
    for (auto [x, y] : {std::pair{3, 6}, {2, 6}, {3, 7}, {3, 5}}) Floor(x, y);
    Put(SceneObjType::Water, 4, 6, 1, kWater);
    SceneObj* floor = manager->GetSceneObj(1, 3, 6);
    ASSERT_TRUE(manager->RemoveSceneObjByData(floor, true, withOutOp));
    SceneObj* now = manager->GetSceneObj(1, 3, 6);
    if (withOutOp) {
      EXPECT_EQ(now, nullptr);
    } else {
      ASSERT_NE(now, nullptr);
      EXPECT_EQ(now->sceneObjType, SceneObjType::Water);
    }
  }
}

TEST_F(SmallMapAreasTest, AFloorItemReplacesWaterWithoutItFlowingBack) {
  BagItemData floorItem;
  floorItem.id = 9104;
  floorItem.itemType = static_cast<std::int32_t>(ItemSubType::Floor);
  floorItem.resourcesID = kFloor + 1;
  BagItemData waterItem = floorItem;
  waterItem.id = 9108;
  waterItem.itemType = static_cast<std::int32_t>(ItemSubType::WaterM);
  waterItem.resourcesID = kWater + 1;
  Load<BagItemTable>({floorItem, waterItem});
  Bind();
  Put(SceneObjType::Water, 2, 3, 1, kWater);
  Put(SceneObjType::Water, 3, 3, 1, kWater);
  manager->CreateTileDataByItem(nullptr, loader->GetConfigData<BagItemData>(9104), 2, 3);
  SceneObj* placed = manager->GetSceneObj(1, 2, 3);
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->sceneObjType, SceneObjType::Floor);
  EXPECT_EQ(manager->GetSceneObjs(1, 2, 3)->sceneObjs().size(), 1u);
  EXPECT_EQ(Icon(2, 3, 1), kFloor);

  // Water from an item spreads into every floorless cell it can reach.
  manager->CreateTileDataByItem(nullptr, loader->GetConfigData<BagItemData>(9108), 0, 1);
  int waters = 0;
  manager->GetSceneObjs(SceneObjType::Water, [&](SceneObj*) { ++waters; });
  EXPECT_EQ(waters, 35);
  // An item whose kind makes no object: the pool's error, nothing placed.
  BagItemData other = floorItem;
  other.id = 9001;
  other.itemType = static_cast<std::int32_t>(ItemSubType::Weapon);
  manager->CreateTileDataByItem(nullptr, std::make_shared<BagItemData>(other), 2, 3);
  EXPECT_EQ(log.Count(engine::LogType::Error, "Can not find the sceneObjType = None"), 1u);
}

TEST_F(TileMapAreasTest, TheRoamingWindowOpensLayoutKeysAndClosesFarOnes) {
  Lay(SceneObjType::Floor, 5, 8, 1, kFloor, 0, false);
  Lay(SceneObjType::Floor, 6, 8, 1, kFloor, 0, false);
  Lay(SceneObjType::Floor, 7, 10, 3, kRock, 0, false);
  // Spawn cells: only those two steps out that have no layout object on layer 3.
  table->randomTiles = {GM::GetPoint(7, 8), GM::GetPoint(4, 7), GM::GetPoint(7, 10),
                        GM::GetPoint(3, 8)};
  Bind();
  Floor(6, 8);  // already open
  Floor(1, 3);
  Floor(9, 12);
  std::vector<XyNode> spawn;
  std::vector<std::int32_t> open = manager->GetTileInSceneObjs(5, 8, 2, spawn);
  EXPECT_EQ(open, (std::vector<std::int32_t>{Key(1, 5, 8), Key(3, 7, 10)}));
  // dx > 1 or dy > 1, signed: (3, 8) lies at dx -2 and does not qualify.
  EXPECT_EQ(spawn, (std::vector<XyNode>{{7, 8}}));
  EXPECT_EQ(manager->GetTileOutSceneObjs(5, 8, 2),
            (std::vector<std::int32_t>{Key(1, 1, 3), Key(1, 9, 12)}));
}

TEST_F(TileMapAreasTest, RebuildRequestsMerge) {
  Bind();
  const auto vertices = [](const SpriteTileMap* m) {
    std::size_t n = 0;
    for (const SpriteTileLayer& l : m->layers)
      for (const TileMapChunk& c : l.chunks) n += c.mesh ? c.mesh->vertices().size() : 0;
    return n;
  };
  const std::size_t empty = vertices(map);
  map->SetTile(2, 2, 1, kFloor);
  manager->BuildMapTileMap();
  manager->BuildMapTileMap();
  EXPECT_EQ(vertices(map), empty);
  manager->LateUpdate();
  const std::size_t built = vertices(map);
  EXPECT_GT(built, empty);
  map->SetTile(3, 3, 1, kFloor);
  manager->LateUpdate();  // nothing asked: no rebuild
  EXPECT_EQ(vertices(map), built);

  // A minimap icon rebuilds the minimap six steps later; a further icon restarts the count.
  const std::size_t miniEmpty = vertices(minMap);
  Floor(4, 4);
  for (int i = 0; i < 5; ++i) manager->Update();
  Floor(4, 5);
  for (int i = 0; i < 5; ++i) manager->Update();
  EXPECT_EQ(vertices(minMap), miniEmpty);
  manager->Update();
  EXPECT_GT(vertices(minMap), miniEmpty);
}

TEST_F(TileMapAreasTest, TheBoundsAndPlaneComeFromTheTileMap) {
  map->transform()->SetPosition({10, 20, 0});
  Bind();
  // Staggered tiles: from origin + (half a tile, one tile) to origin + size x grid.
  EXPECT_FLOAT_EQ(manager->mapRange().xMin(), 10.5f);
  EXPECT_FLOAT_EQ(manager->mapRange().yMin(), 20.5f);
  EXPECT_FLOAT_EQ(manager->mapRange().xMax(), 26.0f);
  EXPECT_FLOAT_EQ(manager->mapRange().yMax(), 28.0f);
  EXPECT_NEAR(std::abs(manager->mapPlane().normal.z), 1.0f, 1e-5f);
  EXPECT_NEAR(manager->mapPlane().GetDistanceToPoint({13, 22, 0}), 0.0f, 1e-5f);
}

TEST_F(TileMapAreasTest, ALiveSkillRemovalClearsTheTileAndTheObject) {
  Bind();
  SceneObj* floor = Floor(3, 4);
  int column = 0, row = 0;
  Utils::CoordinationToTileXY(3, 4, column, row);
  ASSERT_EQ(map->GetTile(column, row, 1), kFloor);
  manager->OnRemoveByLiveSkill(floor);
  EXPECT_EQ(map->GetTile(column, row, 1), -1);
  EXPECT_EQ(manager->GetSceneObj(1, 3, 4), nullptr);
  EXPECT_EQ(Icon(3, 4, 1), -1);
}

}  // namespace
}  // namespace varnos::testing
