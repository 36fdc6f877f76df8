// The map manager's registry, occupancy index and cell tests over a small fixture map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/world/manager/MapManagerFixture.h"

namespace varnos::testing {
namespace {

class TileMapRegistryTest : public MapManagerTest {
 protected:
  void SetUp() override { Bind(); }
};

TEST_F(TileMapRegistryTest, ObjectsRegisterUnderTheirKeyAndOccupyTheirCells) {
  SceneObj* floor = Floor(4, 4);
  SceneObj* second = Floor(4, 4);
  ASSERT_NE(floor, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(manager->GetSceneObj(1, 4, 4), floor);
  EXPECT_EQ(manager->GetSceneObj(GM::GetPoint(1, 4, 4)), floor);
  ASSERT_NE(manager->GetSceneObjs(1, 4, 4), nullptr);
  EXPECT_EQ(manager->GetSceneObjs(1, 4, 4)->sceneObjs(), (std::vector<SceneObj*>{floor, second}));
  // The later registration is the occupant; a second registration of one object is refused.
  EXPECT_EQ(manager->GetRealSceneObj(1, 4, 4), second);
  EXPECT_FALSE(manager->AddSceneObj(floor));
  EXPECT_EQ(manager->GetSceneObjs(1, 4, 4)->sceneObjs().size(), 2u);
  EXPECT_EQ(manager->GetSceneObj(1, 4, 4, SceneObjType::Water), nullptr);
  EXPECT_EQ(manager->GetSceneObj(1, 4, 4, SceneObjType::Floor), floor);
  EXPECT_EQ(manager->GetSceneObj(2, 4, 4), nullptr);
  EXPECT_EQ(manager->GetSceneObjs(2, 4, 4), nullptr);

  // Removing the occupant hands the cell to the next object registered at that very cell.
  EXPECT_TRUE(manager->RemoveSceneObjByData(second, true, true));
  EXPECT_EQ(manager->GetRealSceneObj(1, 4, 4), floor);
  EXPECT_FALSE(manager->RemoveSceneObjByData(second, true, true));
  EXPECT_TRUE(manager->RemoveSceneObjByData(floor, true, true));
  EXPECT_EQ(manager->GetRealSceneObj(1, 4, 4), nullptr);
  EXPECT_EQ(manager->GetSceneObj(1, 4, 4), nullptr);
}

TEST_F(TileMapRegistryTest, AMultiCellObjectOccupiesItsOffsetsAndHandsEachBack) {
  // The wall sprite also blocks (x + 1, y) and (x, y - 1) on its own layer.
  SceneObj* under = Put(SceneObjType::Floor, 6, 5, 3, kFloor);
  SceneObj* wall = Put(SceneObjType::Floor, 5, 5, 3, kWall);
  ASSERT_NE(wall, nullptr);
  for (auto [x, y] : {std::pair{5, 5}, {6, 5}, {5, 4}})
    EXPECT_EQ(manager->GetRealSceneObj(3, x, y), wall) << x << "," << y;
  EXPECT_EQ(manager->GetRealSceneObj(1, 6, 5), nullptr);
  // Only its own cell is in the registry.
  EXPECT_EQ(manager->GetSceneObj(3, 6, 5), under);
  EXPECT_EQ(manager->GetSceneObj(3, 5, 4), nullptr);

  manager->RemoveSceneObjByData(wall, true, true);
  EXPECT_EQ(manager->GetRealSceneObj(3, 5, 5), nullptr);
  EXPECT_EQ(manager->GetRealSceneObj(3, 6, 5), under);  // the object registered there
  EXPECT_EQ(manager->GetRealSceneObj(3, 5, 4), nullptr);
}

TEST_F(TileMapRegistryTest, TheWalkRuleByMoveType) {
  Put(SceneObjType::Floor, 1, 1, 1, kFloor);    // floor
  Put(SceneObjType::Water, 2, 2, 1, kWater);    // water
  Put(SceneObjType::Floor, 3, 3, 1, kFloor);    // floor under
  Put(SceneObjType::Surface, 3, 3, 2, kRock);   // a rock
  Put(SceneObjType::Surface, 4, 4, 2, kFloor);  // ground only
  Put(SceneObjType::Floor, 5, 5, 1, kRock);     // bad floor
  Put(SceneObjType::Floor, 6, 6, 1, kFloor);    // floor under
  Put(SceneObjType::Floor, 6, 6, 3, kRock);     // blocked
  Put(SceneObjType::Floor, 8, 8, 1, kFloor);    // obstacle
  manager->SetObstacle(8, 8, true);
  struct Case {
    int x, y;
    bool normal, fly, stand, water;
  };
  const Case cases[] = {
      {1, 1, true, true, true, false},   {2, 2, true, true, true, true},
      {3, 3, false, true, true, false},  {4, 4, true, true, false, false},
      {5, 5, false, true, true, false},  {6, 6, false, false, false, false},
      {7, 7, false, true, false, false}, {8, 8, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(manager->CanWalk(MoveType::normal, c.x, c.y), c.normal);
    EXPECT_EQ(manager->CanWalk(MoveType::fly, c.x, c.y), c.fly);
    EXPECT_EQ(manager->CanWalk(MoveType::stand, c.x, c.y), c.stand);
    EXPECT_EQ(manager->CanWalk(MoveType::water, c.x, c.y), c.water);
  }
  EXPECT_TRUE(manager->IsObstacle(8, 8));
  manager->SetObstacle(8, 8, false);
  EXPECT_TRUE(manager->CanWalk(MoveType::normal, 8, 8));

  // Floor tests: layer 3 blocks, obstacles and layer 2 do not count.
  EXPECT_TRUE(manager->IsEmptyFloor(1, 1));
  EXPECT_TRUE(manager->IsEmptyFloor(3, 3));
  EXPECT_FALSE(manager->IsEmptyFloor(5, 5));
  EXPECT_FALSE(manager->IsEmptyFloor(6, 6));
  EXPECT_FALSE(manager->IsEmptyFloor(7, 7));
  EXPECT_TRUE(manager->CanPutFloor(7, 7));
  EXPECT_TRUE(manager->CanPutFloor(2, 2));
  EXPECT_FALSE(manager->CanPutFloor(1, 1));
  EXPECT_FALSE(manager->CanPutFloor(6, 6));
  EXPECT_TRUE(TileMapManager::IsFloor(manager->GetSceneObj(1, 1, 1)));
  EXPECT_FALSE(TileMapManager::IsFloor(manager->GetSceneObj(1, 2, 2)));
  EXPECT_FALSE(TileMapManager::IsFloor(nullptr));
}

TEST_F(TileMapRegistryTest, TheBorderFollowsTheStaggeredGrid) {
  struct Case {
    int x, y;
    bool outside;
  };
  // Row y - x, column x + (y - x) / 2 on a 16 x 16 grid.
  const Case cases[] = {{0, 0, false},  {0, 15, false}, {1, 0, true},   {-7, 8, false},
                        {-8, 8, true},  {8, 23, false}, {0, 16, true},  {15, 15, false},
                        {16, 16, true}, {-1, 0, true},  {-1, 1, false}, {-2, -2, true},
                        {7, 22, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(manager->ExceedBorder(c.x, c.y), c.outside) << c.x << "," << c.y;
    EXPECT_EQ(manager->IsCorrectTilePos(c.x, c.y), !c.outside) << c.x << "," << c.y;
  }
  // Nothing is made off the map.
  EXPECT_EQ(Floor(1, 0), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Error, "lies off the map"), 1u);
}

TEST_F(TileMapRegistryTest, TypeWalksVisitKeysInFirstRegisteredOrder) {
  SceneObj* a = Floor(3, 3);
  SceneObj* w = Put(SceneObjType::Water, 1, 1, 1, kWater);
  SceneObj* b = Floor(3, 3);
  SceneObj* c = Floor(2, 2);
  std::vector<SceneObj*> seen;
  manager->GetSceneObjs(SceneObjType::Floor, [&](SceneObj* o) { seen.push_back(o); });
  EXPECT_EQ(seen, (std::vector<SceneObj*>{a, b, c}));
  seen.clear();
  // A type listed twice passes its objects twice; All is no wildcard.
  manager->GetSceneObjs([&](SceneObj* o) { seen.push_back(o); },
                        {SceneObjType::Water, SceneObjType::Water, SceneObjType::All});
  EXPECT_EQ(seen, (std::vector<SceneObj*>{w, w}));
  manager->GetSceneObjs(SceneObjType::Floor, nullptr);
  EXPECT_EQ(manager->sceneObjCount(), 4u);
}

TEST_F(TileMapRegistryTest, AnUnknownKindIsLoggedAndMakesNothing) {
  for (SceneObjType type : {SceneObjType::None, SceneObjType::Electricity, SceneObjType::All})
    EXPECT_EQ(Put(type, 2, 2, 3, kFloor), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Error, "x = 2 y = 2 Can not find the sceneObjType = "), 3u);
  EXPECT_EQ(manager->GetSceneObj(3, 2, 2), nullptr);
  EXPECT_EQ(Put(SceneObjType::Floor, 2, 2, 4, kFloor), nullptr);
  EXPECT_EQ(Put(SceneObjType::Floor, 2, 2, -1, kFloor), nullptr);
}

}  // namespace
}  // namespace varnos::testing
