// The map stage's queries over the combat fixture's floor (cells with x <= y < x + 10), the hero
// at (4, 8): the square scans in column order, the life filters, where an item may be put, the
// random free floor and paths; without a map every query answers its neutral value.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/objects/GameObject.h"
#include "stages/TownStage.h"
#include "tests/combat/CombatFixture.h"

namespace varnos::testing {
namespace {

using Cells = std::vector<std::pair<int, int>>;

class MapQueriesTest : public CombatTest {
 protected:
  // A stage object to ask; no frame runs, so it never loads a scene.
  MapQueriesTest() : stage(engine::GameObject::Create("Stage")->AddComponent<TownStage>()) {}

  static PlayerStage::SceneObjCallback Into(Cells& cells) {
    return [&cells](SceneObj* obj) { cells.emplace_back(obj->xPos(), obj->yPos()); };
  }

  TownStage* stage;
};

TEST_F(MapQueriesTest, ASquareScanVisitsColumnByColumnAndRangeZeroIsTheCellItself) {
  Cells cells;
  PlayerStage::GetSceneObjByRange(4, 8, 1, 0, Into(cells));
  EXPECT_EQ(cells, (Cells{{4, 8}}));
  cells.clear();
  PlayerStage::GetSceneObjByRange(4, 8, 1, 1, Into(cells));
  EXPECT_EQ(cells, (Cells{{3, 7}, {3, 8}, {3, 9}, {4, 7}, {4, 8}, {4, 9}, {5, 7}, {5, 8}, {5, 9}}));
  // Past the floor's edge the scan meets nothing, and a missing callback is never called.
  cells.clear();
  PlayerStage::GetSceneObjByRange(0, 0, 1, 2, Into(cells));
  EXPECT_EQ(cells, (Cells{{0, 0}, {0, 1}, {0, 2}, {1, 1}, {1, 2}, {2, 2}}));
  PlayerStage::GetSceneObjByRange(4, 8, 1, 2, nullptr);
}

TEST_F(MapQueriesTest, TheLifeFiltersSkipTheDeadAndTheListKeepsThem) {
  Mob* living = Enemy(5, 8);
  Mob* dead = Enemy(3, 8);
  SceneObj* rock = Rock(4, 7);
  ASSERT_TRUE(living && dead && rock);
  dead->tallyBook.set_curHp(0);
  // The fixture's rock is a wall without hit points: no target.
  ASSERT_NE(dynamic_cast<LifeTarget*>(rock), nullptr);

  Cells actors;
  PlayerStage::GetSceneActorByRange(4, 8, 1,
                                    [&](Actor* a) { actors.emplace_back(a->xPos(), a->yPos()); });
  EXPECT_EQ(actors, (Cells{{4, 8}, {5, 8}}));  // the hero and the living mob
  Cells targets;
  PlayerStage::GetLifeTargetByRange(
      4, 8, 1, [&](LifeTarget* t) { targets.emplace_back(t->xPos(), t->yPos()); });
  EXPECT_EQ(targets, (Cells{{4, 8}, {5, 8}}));
  // The list form keeps the dead body on its cell.
  EXPECT_EQ(PlayerStage::GetSceneActorByRange(4, 8, 1).size(), 3u);
}

TEST_F(MapQueriesTest, AnItemGoesOnAFreeFloorButNeverOnTheHerosCell) {
  Enemy(5, 8);
  struct Case {
    int x, y;
    bool place;
  } const cases[] = {{4, 9, true}, {4, 8, false}, {5, 8, false}, {9, 2, false}};
  for (const Case& c : cases) EXPECT_EQ(stage->CanPlace(c.x, c.y), c.place) << c.x << "," << c.y;

  EXPECT_EQ(PlayerStage::GetRandomEmptyFloor(4, 8, 0), nullptr);  // the hero stands there
  SceneObj* floor = PlayerStage::GetRandomEmptyFloor(4, 9, 0);
  ASSERT_NE(floor, nullptr);
  EXPECT_EQ(std::make_pair(floor->xPos(), floor->yPos()), std::make_pair(4, 9));
}

TEST_F(MapQueriesTest, APathReachesAnOccupiedTargetOnlyWhenTheTargetNeedNotBeEntered) {
  Mob* mob = Enemy(4, 11);
  ASSERT_NE(mob, nullptr);
  EXPECT_FALSE(stage->StartPath(hero(), 4, 11, false));
  auto path = stage->StartPath(hero(), mob);
  ASSERT_TRUE(path);
  ASSERT_FALSE(path->empty());
  EXPECT_EQ(path->back(), (XyNode{4, 11}));
  // Standing on the target: an empty path.
  auto none = stage->StartPath(hero(), 4, 8, true);
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());
}

TEST_F(MapQueriesTest, WithoutAMapEveryQueryIsNeutral) {
  TileMapManager::SetCurrent(nullptr);
  EXPECT_FALSE(stage->GetWalkable(4, 9));
  EXPECT_FALSE(stage->CanPlace(4, 9));
  EXPECT_FALSE(stage->HasFloor(4, 9));
  EXPECT_FALSE(stage->ExceedBorder(-100, -100));
  EXPECT_EQ(stage->GetSceneObj(4, 9, 1), nullptr);
  EXPECT_EQ(stage->GetSceneActor(4, 8), nullptr);
  EXPECT_FALSE(stage->StartPath(hero(), 4, 9, true));
  int x = 7, y = 7;
  EXPECT_FALSE(stage->GetTileCoordinate({1, 1, 0}, x, y));
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(0, 0));
  EXPECT_TRUE(PlayerStage::GetSceneActorByRange(4, 8, 1).empty());
  EXPECT_EQ(PlayerStage::GetRandomEmptyFloor(4, 9, 1), nullptr);
}

}  // namespace
}  // namespace varnos::testing
