// Map events and their conditions: events counted within their round window, the map's state
// counted at each round end, and the pending events of a map finishing and leaving the list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/tables/MapRows.h"
#include "data/tables/RewardRows.h"
#include "tests/world/manager/MapManagerFixture.h"
#include "world/manager/MapTileAreaConditionInfo.h"
#include "world/manager/MapTileAreaInfo.h"

namespace varnos::testing {
namespace {

std::shared_ptr<MapTileAreaConditionData> Row(std::int32_t id, MapTileAreaType type,
                                              std::string pos, std::int32_t intParam,
                                              std::int32_t countParam,
                                              std::int32_t roundParam = 0) {
  auto row = std::make_shared<MapTileAreaConditionData>();
  row->id = id;
  row->type = static_cast<std::int32_t>(type);
  row->pos = std::move(pos);
  row->intParam = intParam;
  row->countParam = countParam;
  row->roundParam = roundParam;
  return row;
}

class MapTileAreaConditionTest : public MapManagerTest {
 protected:
  void SetUp() override { Bind(); }
  // Feeds the event at the round to a one-condition map event; whether the condition finished.
  static bool Feed(MapTileAreaInfo& info, FakeRound& round, std::int32_t at, MapTileAreaType type,
                   int x, int y, std::int32_t param) {
    round.round = at;
    return info.OnUpdateEvent(type, x, y, param);
  }
  std::unique_ptr<MapTileAreaInfo> Event(
      std::vector<std::shared_ptr<MapTileAreaConditionData>> rows) {
    std::vector<MapTileAreaConditionData> copies;
    std::string ids;
    for (const auto& r : rows) {
      copies.push_back(*r);
      ids += std::to_string(r->id) + ",";
    }
    Load<MapTileAreaConditionTable>(copies);
    auto event = std::make_shared<MapTileAreaData>();
    event->id = 50;
    event->conditions = ids + "999";  // a condition without a row is left out
    return std::make_unique<MapTileAreaInfo>(event);
  }
};

TEST_F(MapTileAreaConditionTest, EventsCountOnTheirCellsWithinTheRoundWindow) {
  using T = MapTileAreaType;
  // Three kills anywhere on its cells, however many rounds apart.
  auto kills = Event({Row(1, T::mobDie, "5,5;6,6;bad;7", 0, 3)});
  ASSERT_EQ(kills->conditions().size(), 1u);
  EXPECT_EQ(kills->conditions()[0].posList(), (std::vector<XyNode>{{5, 5}, {6, 6}}));
  EXPECT_FALSE(Feed(*kills, round, 1, T::mobDie, 5, 5, 11));
  EXPECT_FALSE(Feed(*kills, round, 9, T::mobDie, 7, 7, 11));   // not its cell
  EXPECT_FALSE(Feed(*kills, round, 9, T::itemUse, 6, 6, 11));  // not its kind
  EXPECT_FALSE(Feed(*kills, round, 40, T::mobDie, 6, 6, 12));
  EXPECT_TRUE(Feed(*kills, round, 90, T::mobDie, 5, 5, 13));
  EXPECT_TRUE(kills->isFinish());
  EXPECT_FALSE(Feed(*kills, round, 91, T::mobDie, 5, 5, 13));  // finished stays finished

  // Rounds 1, 2 and 5 with a window of 2: the first two are too old when the third comes.
  auto window = Event({Row(2, T::mobDie, "5,5", 0, 3, 2)});
  for (std::int32_t at : {1, 2, 5}) Feed(*window, round, at, T::mobDie, 5, 5, 0);
  EXPECT_FALSE(window->isFinish());
  EXPECT_EQ(window->conditions()[0].nowCount(), 1);
  EXPECT_EQ(window->conditions()[0].events(), (std::vector<TileAreaEventNode>{{5, 0}}));

  // An item condition with a parameter ignores other items on its cells.
  auto item = Event({Row(3, T::itemUse, "2,4", 4001, 1)});
  EXPECT_FALSE(Feed(*item, round, 1, T::itemUse, 2, 4, 4002));
  EXPECT_TRUE(Feed(*item, round, 1, T::itemUse, 2, 4, 4001));
}

TEST_F(MapTileAreaConditionTest, StateConditionsCountTheMapAtEachRoundEnd) {
  using T = MapTileAreaType;
  ResourcesData grass, boulder;
  grass.id = kFloor + 1;
  grass.floorType = 3;
  boulder.id = kRock + 1;
  boulder.wallType = 2;
  Load<ResourcesTable>({grass, boulder});
  Floor(2, 4);
  Floor(3, 4, kRock);
  Put(SceneObjType::Floor, 4, 5, 3, kRock);
  Put(SceneObjType::Surface, 2, 5, 2, kFloor);
  struct Case {
    std::shared_ptr<MapTileAreaConditionData> row;
    std::int32_t units;
  };
  const Case cases[] = {
      {Row(10, T::hasFloor, "2,4;3,4;9,9", 3, 1), 1}, {Row(11, T::hasWall, "4,5;2,4", 2, 1), 1},
      {Row(12, T::noObject, "4,5;4,6;4,7", 3, 3), 2}, {Row(13, T::noObject, "2,4;2,5", 1, 1), 1},
      {Row(14, T::hasSurface, "2,5;2,4", 0, 1), 1},   {Row(15, T::noMob, "1,1,2", 0, 3), 3},
      {Row(16, T::noMobAtAll, "", 0, 1), 1},          {Row(17, T::mobDie, "2,4", 0, 1), 0},
      {Row(18, static_cast<T>(55), "2,4", 0, 1), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row->id);
    MapTileAreaConditionInfo condition(c.row);
    EXPECT_EQ(condition.UpdateTileAreaTurn(), c.units);
  }
  // Counts are taken afresh: once the layer-3 occupant leaves, all three cells are empty.
  auto empty = Event({Row(20, T::noObject, "4,5;4,6;4,7", 3, 3)});
  EXPECT_FALSE(empty->UpdateTileAreaTurn());
  manager->RemoveSceneObjByData(manager->GetSceneObj(3, 4, 5), true, false);
  EXPECT_TRUE(empty->UpdateTileAreaTurn());
  EXPECT_TRUE(empty->isFinish());
  // Without a map nothing holds.
  TileMapManager::SetCurrent(nullptr);
  EXPECT_EQ(MapTileAreaConditionInfo(Row(21, T::noMobAtAll, "", 0, 1)).UpdateTileAreaTurn(), 0);
}

TEST_F(MapTileAreaConditionTest, AnEventWithoutConditionsNeverFinishesAndTwoFinishTogether) {
  using T = MapTileAreaType;
  auto none = std::make_unique<MapTileAreaInfo>(std::make_shared<MapTileAreaData>());
  EXPECT_FALSE(none->UpdateTileAreaTurn());
  EXPECT_FALSE(none->OnUpdateEvent(T::mobDie, 0, 0, 0));
  auto both = Event({Row(30, T::noMobAtAll, "", 0, 1), Row(31, T::hasSurface, "9,9", 0, 0)});
  ASSERT_EQ(both->conditions().size(), 2u);
  EXPECT_TRUE(both->UpdateTileAreaTurn());
  EXPECT_TRUE(both->isFinish());
  EXPECT_EQ(MapTileAreaInfo::NewMapTileAreaInfo(404), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Error, "Can not find the MapTileAreaData id = 404"), 1u);
}

TEST_F(MapTileAreaConditionTest, TheWorldStateKeepsTheMapsPendingEventsAndDropsFinishedOnes) {
  using T = MapTileAreaType;
  Load<MapTileAreaConditionTable>({*Row(40, T::mobDie, "5,5", 0, 1),
                                   *Row(41, T::noMobAtAll, "", 0, 1),
                                   *Row(42, T::mobDie, "6,6", 0, 2)});
  MapTileAreaData kill, clear, slow, done;
  kill.id = 1;
  kill.conditions = "40";
  clear.id = 2;
  clear.conditions = "41";
  slow.id = 3;
  slow.conditions = "42";
  done.id = 4;
  done.conditions = "40";
  Load<MapTileAreaTable>({kill, clear, slow, done});
  MapData dungeon;
  dungeon.scene = "Dungeon1";
  dungeon.tileAreas = "1,2,x,3,4,77";
  Load<MapTable>({dungeon});
  team->nowSceneName = "Dungeon1";
  data->UpMapTileArea("4");  // finished already

  data->StartScene();
  std::vector<std::int32_t> pending;
  for (const auto& e : data->mapTileAreaInfos()) pending.push_back(e->configID());
  EXPECT_EQ(pending, (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(log.Count(engine::LogType::Error, "MapTileAreaData id = 77"), 1u);

  // Events 1 (a kill) and 2 (no mob at a round end) finish; each report holds the player.
  data->OnUpdateEvent(T::mobDie, 5, 5, 1);
  EXPECT_TRUE(team->isForceOperation());
  team->set_isForceOperation(false);
  data->UpdateTileAreaTurn();
  pending.clear();
  for (const auto& e : data->mapTileAreaInfos()) pending.push_back(e->configID());
  EXPECT_EQ(pending, std::vector<std::int32_t>{3});
  EXPECT_TRUE(team->isForceOperation());

  // A map without events, or without a row, has none.
  team->nowSceneName = "Elsewhere";
  data->StartScene();
  EXPECT_TRUE(data->mapTileAreaInfos().empty());
}

}  // namespace
}  // namespace varnos::testing
