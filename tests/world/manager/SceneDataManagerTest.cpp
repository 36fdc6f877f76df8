// The world state: the server's sets of each map entry, the server-made objects, the object
// filter of the map build, the current-scene record and the map states in the local save.
#include "world/manager/SceneDataManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/tables/CharacterRows.h"
#include "data/tables/QuestRows.h"
#include "data/tables/RewardRows.h"
#include "tests/data/SaveTestSupport.h"
#include "tests/world/manager/MapManagerFixture.h"

namespace varnos::testing {
namespace {

using GM = Korbane::GridMap;

class SceneDataManagerTest : public MapManagerTest {};

TEST_F(SceneDataManagerTest, MapEntrySetsReplaceTheOldOnesAndReadTheirEmptyMarkers) {
  const std::int32_t used = GM::GetPoint(1, 4, 5);
  // Stale state comes first, so that the checks below prove replacement and not just an empty
  // start: the position goes with UpdateResouceTime, area 9 with UpdateTileArea and item 7's count
  // with UpdateMapItem.
  data->AddHashPos(3);
  data->AddTileArea(9);
  data->AddMapItemCount(7);
  // A used resource travels as one number, cell key * 10000 + resource id, here with id 3. The key
  // is widened before the multiplication so that the product is computed in 64 bits.
  data->UpdateResouceTime(std::to_string(static_cast<std::int64_t>(used) * 10000 + 3), "11,12",
                          "13");
  EXPECT_TRUE(data->HasResouce(used, 3));
  EXPECT_FALSE(data->HasResouce(used, 4));
  EXPECT_TRUE(data->HasNpc(12));
  EXPECT_TRUE(data->HasMob(13));
  // The recorded hash positions are dropped by the same call that replaces the resource, NPC and
  // mob sets.
  EXPECT_EQ(data->hashPosCount(), 0u);

  // "0" empties the sets and the item counts; the area list's empty marker is "-1".
  data->UpdateResouceTime("0", "0", "0");
  data->UpdateTileArea("0");
  data->UpMapTileArea("0");
  data->UpdateMapItem("0");
  EXPECT_FALSE(data->HasResouce(used, 3));
  EXPECT_FALSE(data->HasNpc(12));
  EXPECT_FALSE(data->HasMob(13));
  // For the area list "0" is an ordinary id, so it replaces area 9 with area 0 instead of emptying
  // the list.
  EXPECT_EQ(data->tileAreaList(), std::vector<std::int32_t>{0});
  EXPECT_TRUE(data->mapTileAreaList().empty());
  EXPECT_EQ(data->GetMapItemCount(7), 0);
  data->UpdateTileArea("-1");
  EXPECT_TRUE(data->tileAreaList().empty());

  // Entries that are not numbers are logged and left out; a repeated item keeps its last count.
  data->UpdateTileArea("3,x,,4");
  data->UpMapTileArea("5,,6");
  data->UpdateMapItem("5,2;5,3;7;x,1;8,1");
  EXPECT_EQ(data->tileAreaList(), (std::vector<std::int32_t>{3, 4}));
  EXPECT_EQ(data->mapTileAreaList(), (std::vector<std::int32_t>{5, 6}));
  EXPECT_EQ(data->GetMapItemCount(5), 3);
  EXPECT_EQ(data->GetMapItemCount(8), 1);
  EXPECT_EQ(data->GetMapItemCount(7), 0);
  // The one error is for "x" in "3,x,,4"; the empty entries there and in "5,,6" are skipped
  // without a log.
  EXPECT_EQ(log.Count(engine::LogType::Error, "is not a number"), 1u);
  // The two rejected entries are "7", which has no count, and "x,1", whose id is not numeric.
  EXPECT_EQ(log.Count(engine::LogType::Error, "is not an id and a count"), 2u);

  // Area 3 is already listed, so adding it reports false; a new area reports true.
  EXPECT_FALSE(data->AddTileArea(3));
  EXPECT_TRUE(data->AddTileArea(10));
  // Adding 6 again leaves a single 6 in the list, while 7 is appended.
  data->AddMapTileArea(6);
  data->AddMapTileArea(7);
  EXPECT_EQ(data->mapTileAreaList(), (std::vector<std::int32_t>{5, 6, 7}));
  // Item 5 goes from 3 to 4, and item 40, which had no count, starts at 1.
  data->AddMapItemCount(5);
  data->AddMapItemCount(40);
  EXPECT_EQ(data->GetMapItemCount(5), 4);
  EXPECT_EQ(data->GetMapItemCount(40), 1);
}

TEST_F(SceneDataManagerTest, ServerMadeMobsNpcsAndDreamlandObjects) {
  data->UpdateCreateMob("1,2;2,1;1,5");
  // A repeated first number keeps its last value: "1,2" gives way to "1,5", leaving two entries.
  EXPECT_EQ(data->GetCreateMob(), (std::vector<CreateMobData>{{1, 5}, {2, 1}}));
  data->UpdateCreateMob("0");
  EXPECT_TRUE(data->GetCreateMob().empty());

  EXPECT_EQ(data->GetCreateNpcInfo(5), nullptr);
  // Records are split at "||" and their fields at "&", so the abilities field can carry its own
  // commas and semicolons. The first field is the cell key the NPC is looked up by. "9&1&2" has
  // three fields against the first record's seven, and is logged and left out.
  data->UpdateCreateNpcData(std::to_string(GM::GetPoint(3, 4)) +
                            "&2&7&10&41002,1;41003,1;&0&0||9&1&2");
  ASSERT_EQ(data->GetCreateNpcInfo().size(), 1u);
  const MsgNpc* npc = data->GetCreateNpcInfo(GM::GetPoint(3, 4));
  ASSERT_NE(npc, nullptr);
  EXPECT_EQ(npc->configID, 2);
  EXPECT_EQ(npc->level, 7);
  EXPECT_EQ(npc->abilitys, "41002,1;41003,1;");
  EXPECT_EQ(log.Count(engine::LogType::Error, "sCreateNpc: NPC record \"9&1&2\""), 1u);

  // Groups by position: mobs, mobs, walls, NPCs; "0" keeps its place.
  data->UpdateDreamLand(100, "0|5,9001,Grim;5,9002|0|3,9003,Sage");
  EXPECT_EQ(data->dreamLandDataID, 100);
  const auto& groups = data->GetDreamLandMob();
  // Positions 0 and 2 hold "0" and get no group, so the keys are 1 and 3 rather than a renumbered
  // 0 and 1.
  ASSERT_EQ(groups.size(), 2u);
  ASSERT_TRUE(groups.contains(1));
  ASSERT_TRUE(groups.contains(3));
  EXPECT_EQ(groups.at(1), (std::vector<DreamLandData>{{5, 9001, "Grim", SceneObjType::Mob},
                                                      {5, 9002, std::nullopt, SceneObjType::Mob}}));
  EXPECT_EQ(groups.at(3), (std::vector<DreamLandData>{{3, 9003, "Sage", SceneObjType::NPC}}));
  // The same objects are also indexed by their first number: 5 holds both mobs and 3 holds the
  // NPC.
  EXPECT_EQ(data->GetDicDreamLandObj().size(), 2u);
  EXPECT_EQ(data->GetDicDreamLandObj().at(5).size(), 2u);
  // Bad entries are left out; their groups stay, empty.
  data->UpdateDreamLand(101, "7,x|4");
  ASSERT_EQ(data->GetDreamLandMob().size(), 2u);
  EXPECT_TRUE(data->GetDreamLandMob().at(0).empty());
  EXPECT_TRUE(data->GetDicDreamLandObj().empty());
  // One error is for "7,x", whose second value is not a number, the other for "4", which has no
  // second value.
  EXPECT_EQ(log.Count(engine::LogType::Error, "sDreamLandMobs: entry"), 2u);
}

TEST_F(SceneDataManagerTest, TheBuildFilterLeavesOutWhatIsGone) {
  NpcData plain, vanishing;
  plain.id = 1;
  vanishing.id = 4;
  vanishing.disappearGameEvent = 1002;
  Load<NpcTable>({plain, vanishing});
  GameEventData event;
  event.id = 1002;
  Load<GameEventTable>({event});
  ResourcesData ore;
  ore.id = 5;
  Load<ResourcesTable>({ore});
  const std::int32_t key = GM::GetPoint(3, 2, 6);
  // One removal of each kind is recorded: resource 5 at this cell, NPC 77 and mob 88.
  data->UpdateResouceTime(std::to_string(static_cast<std::int64_t>(key) * 10000 + 5), "77", "88");
  struct Case {
    SceneObjType type;
    // For mobs and NPCs key is matched against the removed ids, for walls against the used cells.
    // An NPC's relevance is its table row, so 99, which has no row, is not built.
    std::int32_t sprite, relevance, key;
    bool built;
  };
  // Wall sprite 4 matches the used resource 5, as a resource id is the sprite plus one. Sprite
  // 0x1000004 matches too, so its high bit plays no part, and the Floor case shows that a used
  // cell alone does not remove an object.
  const Case cases[] = {
      {SceneObjType::Mob, -1, 1, 88, false},          {SceneObjType::Mob, -1, 1, 89, true},
      {SceneObjType::NPC, -1, 1, 77, false},          {SceneObjType::NPC, -1, 1, 78, true},
      {SceneObjType::NPC, -1, 99, 78, false},         {SceneObjType::NPC, -1, 4, 78, true},
      {SceneObjType::Wall, 4, 0, key, false},         {SceneObjType::Wall, 4, 0, key + 1, true},
      {SceneObjType::Wall, 0x1000004, 0, key, false}, {SceneObjType::Floor, 40, 0, key, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(data->HasTileData(c.type, c.sprite, c.relevance, c.key), c.built)
        << engine::EnumName(c.type) << " " << c.relevance << " " << c.key;
  }
  // Once its game event is finished the NPC is never built, removed or not.
  team->AddGameEvent(1002, true);
  // The same arguments gave true in the table above, so the finished event alone changes the
  // answer.
  EXPECT_FALSE(data->HasTileData(SceneObjType::NPC, -1, 4, 78));
}

TEST_F(SceneDataManagerTest, TheCurrentSceneRecordCountsSavesAndRecordsWhoseTurnItIs) {
  Bind("Dungeon1");
  // Both halves of the index are set so that the next save carries: (1 << 32) + 0xFFFFFFFF plus
  // one is exactly 2 << 32. A counter cut to 32 bits would lose the upper half.
  data->mutableCurScene().set_hashindex(std::int64_t{1} << 32 | 0xFFFFFFFF);
  round.playerOperation = false;
  data->SaveCurScene();
  EXPECT_EQ(data->curScene().hashindex(), std::int64_t{2} << 32);
  EXPECT_EQ(data->curScene().scenename(), "Dungeon1");
  EXPECT_EQ(data->curScene().nowcamp(), 1);
  round.playerOperation = true;
  data->SaveCurScene();
  EXPECT_EQ(data->curScene().hashindex(), (std::int64_t{2} << 32) + 1);
  EXPECT_EQ(data->curScene().nowcamp(), 0);
}

class SceneDataSaveTest : public SaveTest {};

TEST_F(SceneDataSaveTest, MapStatesGoThroughTheLocalSaveAndCanBeRemoved) {
  auto map = std::make_shared<NFMsg::SaveTileMap>();
  map->add_walkpoint(42);
  {
    // This manager lives in an inner scope, so the one made after Restart has to get the map from
    // the files and not from memory.
    SceneDataManager data;
    data.Init();
    EXPECT_EQ(data.GetSaveTileMap("Dungeon1"), nullptr);
    data.SaveScene("Dungeon1", map);
    data.SaveScene("Challenge1", nullptr);  // nothing to keep
    // Kept in this run as the very object.
    EXPECT_EQ(data.GetSaveTileMap("Dungeon1"), map);
    ASSERT_TRUE(GameDataBase::EndProtobuf());
  }
  Restart();
  SceneDataManager data;
  data.Init();
  auto read = data.GetSaveTileMap("Dungeon1");
  ASSERT_NE(read, nullptr);
  // The original object is still alive here, so a different pointer means the map was decoded
  // anew.
  EXPECT_NE(read, map);
  EXPECT_EQ(read->walkpoint_size(), 1);
  EXPECT_EQ(read->walkpoint(0), 42);
  // Saving a null map left no record behind, so the lookup finds nothing.
  EXPECT_EQ(data.GetSaveTileMap("Challenge1"), nullptr);
  data.RemoveSceneData("Dungeon1");
  EXPECT_EQ(data.GetSaveTileMap("Dungeon1"), nullptr);

  // A record that does not decode is logged and the map starts from its layout.
  WriteFile(RecordPath("Scene1"), "not a record");
  EXPECT_EQ(data.GetSaveTileMap("Scene1"), nullptr);
  // A total of one error also shows that looking up the absent maps just above logged none.
  EXPECT_EQ(log.Count(engine::LogType::Error), 1);
  EXPECT_TRUE(log.Mentions("Scene1"));
}

}  // namespace
}  // namespace varnos::testing
