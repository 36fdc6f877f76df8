// Building a map from its layout and its save, the hero's entry, the server's mobs and NPCs, the
// dreamland spawn, saving, tearing down and bad layouts and saves, over a fixture map.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "actors/Mob.h"
#include "actors/NPC.h"
#include "actors/Player.h"
#include "data/tables/AttributeRows.h"
#include "data/tables/CharacterRows.h"
#include "data/tables/MapRows.h"
#include "data/tables/RewardRows.h"
#include "tests/world/manager/MapManagerFixture.h"
#include "world/tilemap/TileMapMask.h"

namespace varnos::testing {
namespace {

using Camp = AttackTargetCamp;

class TileMapBuildTest : public MapManagerTest {
 protected:
  void SetUp() override {
    ModelData model;
    model.id = 1;
    model.modelType = ModelType::sprit2D;
    model.resourcesID = 1;
    Load<ModelTable>({model});
    MobData mob;
    mob.id = 1;
    mob.modelID = 1;
    mob.propertyId = 1;
    Load<MobTable>({mob});
    NpcData npc;
    npc.id = 1;
    npc.modelID = 1;
    npc.propertyId = 1;
    Load<NpcTable>({npc});
    Load<PropertyTable>({Property(1, {{PropertyType::MaxHp, 100}})});
    Load<PartnerTable>({Partner(5, 1, 1)});
    team->AddPartner(Msg(501, 5, 1));
    team->SetPartnerID(5);
    ResourcesData ore;
    ore.id = kRock + 1;
    Load<ResourcesTable>({ore});
    SetMap("Fixture", MapType::normal, "");

    // Floors over x 0..5, y x..x+7; mobs, NPCs and three ore surfaces; the entry (1, 3).
    for (int x = 0; x <= 5; ++x)
      for (int y = x; y <= x + 7; ++y) Lay(SceneObjType::Floor, x, y, 1, kFloor);
    Lay(SceneObjType::Mob, 2, 5, 3, -1, 1);
    Lay(SceneObjType::Mob, 3, 6, 3, -1, 1);
    Lay(SceneObjType::NPC, 4, 6, 3, -1, 1);
    Lay(SceneObjType::NPC, 1, 4, 3, -1, 1);
    for (int y : {9, 10, 11}) Lay(SceneObjType::Surface, 5, y, 2, kRock);
    // Two areas: the first opens a floor and gravel and closes the first mob; the second
    // reopens the mob and closes the floor again.
    Lay(SceneObjType::Floor, 6, 8, 1, kWater, 0, false);
    Lay(SceneObjType::Gravel, 6, 9, 2, kFloor, 0, false);
    TileArea first, second;
    first.id = 1;
    first.triggerArea = {GM::GetPoint(3, 5)};
    first.openArea = {GM::GetPoint(1, 6, 8), GM::GetPoint(2, 6, 9)};
    first.closeArea = {GM::GetPoint(3, 2, 5)};
    second.id = 2;
    second.openArea = {GM::GetPoint(3, 2, 5)};
    second.closeArea = {GM::GetPoint(1, 6, 8)};
    table->tileAreas = {first, second};
    table->randomTiles = {GM::GetPoint(0, 3), GM::GetPoint(0, 4)};
    table->startX = 1;
    table->startY = 3;
    table->startDir = MoveDirection::Right;
  }
  void SetMap(const std::string& scene, MapType type, const std::string& limits) {
    MapData row;
    row.id = 70;
    row.scene = scene;
    row.mapType = static_cast<std::int32_t>(type);
    row.mapResourceLimitCount = limits;
    Load<MapTable>({row});
    team->nowSceneName = scene;
  }
  // InitData, the hero at (0, 0) and the build, as the map stage runs them.
  TileMapManager& Build(bool gameStart, const std::string& name = "Fixture") {
    Bind(name);
    manager->CreatePlayer(0, 0, gameStart);
    manager->StartScene(gameStart);
    return *manager;
  }
  // Every object but the hero as "kind layer x y sprite relevance", sorted.
  std::vector<std::string> Objects() const {
    std::vector<std::string> all;
    for (std::int32_t key : manager->GetRegisteredKeys()) {
      for (SceneObj* o :
           manager->GetSceneObjs(GM::GetLayer(key), GM::GetX(key), GM::GetY(key))->sceneObjs()) {
        if (o->sceneObjType == SceneObjType::Player) continue;
        all.push_back(engine::EnumName(o->sceneObjType) + " " + std::to_string(o->layer()) + " " +
                      std::to_string(o->xPos()) + " " + std::to_string(o->yPos()) + " " +
                      std::to_string(o->spriteId) + " " + std::to_string(o->relevanceID));
      }
    }
    std::sort(all.begin(), all.end());
    return all;
  }
  int Count(SceneObjType type) const {
    int n = 0;
    manager->GetSceneObjs(type, [&](SceneObj*) { ++n; });
    return n;
  }
  bool Has(SceneObjType type, int layer, int x, int y) const {
    return manager->GetSceneObj(layer, x, y, type) != nullptr;
  }
};

TEST_F(TileMapBuildTest, ALayoutBuildKeepsOutWhatTheServerSaysIsGoneAndAppliesRecordedAreas) {
  SetMap("Fixture", MapType::normal, std::to_string(kRock + 1) + ",2");
  data->UpdateResouceTime(
      std::to_string(static_cast<std::int64_t>(GM::GetPoint(2, 5, 9)) * 10000 + kRock + 1),
      std::to_string(GM::GetPoint(3, 1, 4)), std::to_string(GM::GetPoint(3, 3, 6)));
  data->UpdateTileArea("1,2,3");
  data->UpdateCreateMob("1,3");
  data->UpdateCreateNpcData(std::to_string(GM::GetPoint(5, 6)) + "&1&4&0&0&0&0");
  Build(false);

  SceneObj* hero = manager->player();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(Player::Instance(), hero);
  EXPECT_EQ(hero->xPos(), 1);
  EXPECT_EQ(hero->yPos(), 3);
  EXPECT_EQ(hero->moveDir(), MoveDirection::Right);

  EXPECT_EQ(Count(SceneObjType::Floor), 48);
  EXPECT_TRUE(Has(SceneObjType::Mob, 3, 2, 5));   // closed by area 1, reopened by area 2
  EXPECT_FALSE(Has(SceneObjType::Mob, 3, 3, 6));  // killed
  EXPECT_TRUE(Has(SceneObjType::NPC, 3, 4, 6));
  EXPECT_FALSE(Has(SceneObjType::NPC, 3, 1, 4));    // removed
  EXPECT_FALSE(Has(SceneObjType::Floor, 1, 6, 8));  // opened, then closed again
  EXPECT_TRUE(Has(SceneObjType::Gravel, 2, 6, 9));
  // The ore limit of 2 counts the used one: one of the other two comes, the used one does not.
  EXPECT_FALSE(Has(SceneObjType::Surface, 2, 5, 9));
  EXPECT_EQ(Has(SceneObjType::Surface, 2, 5, 10) + Has(SceneObjType::Surface, 2, 5, 11), 1);
  // Three server mobs asked, two random tiles: two come; the server's NPC stands on its cell.
  EXPECT_TRUE(Has(SceneObjType::Mob, 3, 0, 3));
  EXPECT_TRUE(Has(SceneObjType::Mob, 3, 0, 4));
  EXPECT_EQ(Count(SceneObjType::Mob), 3);
  EXPECT_TRUE(Has(SceneObjType::NPC, 3, 5, 6));
  // The server's NPC is known by its cell, so a second build does not make it twice.
  EXPECT_FALSE(manager->CheckDraw(GM::GetPoint(5, 6)));
  EXPECT_FALSE(manager->CheckDraw(GM::GetPoint(3, 5, 6)));
  EXPECT_TRUE(manager->CheckDraw(GM::GetPoint(5, 7)));

  // Explored around the hero; the minimap is built in the next step.
  EXPECT_EQ(manager->GetCurMapTanSuoValue(), 21);
  EXPECT_TRUE(manager->openTiles().contains(GM::GetPoint(1, 8)));
  EXPECT_EQ(manager->minMapBuildFrame(), 1);
  EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

TEST_F(TileMapBuildTest, TheSaveHoldsEveryObjectButTheHeroAndGameStartRebuildsItFromThere) {
  Build(false);
  // Play: a mob walks two cells, the hero explores further, a floor is placed off the layout.
  Actor* mob = manager->GetSceneActor(2, 5);
  ASSERT_NE(mob, nullptr);
  mob->SetPosition(map->CoordinateToPostion(2, 7));
  manager->OpenTile(3, 6);
  SceneObj* placed = Floor(0, 8);
  ASSERT_NE(placed, nullptr);
  manager->SaveScene();
  const NFMsg::SaveTileMap saved = *manager->mSaveTileMap;
  EXPECT_EQ(data->GetSaveTileMap("Fixture"), manager->mSaveTileMap);
  // Saving again rebuilds the same record.
  manager->SaveScene();
  EXPECT_EQ(manager->mSaveTileMap->SerializeAsString(), saved.SerializeAsString());
  EXPECT_EQ(saved.walkpoint_size(), manager->GetCurMapTanSuoValue());
  EXPECT_EQ(saved.objdata_size(), static_cast<int>(manager->sceneObjCount()) - 1);
  for (const auto& d : saved.objdata())
    EXPECT_NE(d.sceneobjtype(), static_cast<int>(SceneObjType::Player));
  EXPECT_EQ(saved.playerdyn().nowid(), GM::GetPoint(3, 1, 3));
  // The mob's records carry its new key and its layout key.
  const NFMsg::SceneObjDynamic* moved = manager->GetSceneObjDynamic(GM::GetPoint(3, 2, 7));
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(moved->oldid(), GM::GetPoint(3, 2, 5));
  ASSERT_NE(manager->GetSceneObjData(GM::GetPoint(3, 2, 7)), nullptr);
  EXPECT_EQ(manager->GetSceneObjData(GM::GetPoint(3, 2, 5)), nullptr);
  // A floor has a static record and no dynamic one.
  EXPECT_NE(manager->GetSceneObjData(GM::GetPoint(1, 0, 8)), nullptr);
  EXPECT_EQ(manager->GetSceneObjDynamic(GM::GetPoint(1, 0, 8)), nullptr);
  const std::vector<std::string> before = Objects();
  const std::set<std::int32_t> explored = manager->openTiles();

  // The game starts again: everything comes from the save, the layout key the mob left builds
  // nothing, the explored cells come back, the facing is the current scene's.
  team->localSaveID = 9;
  data->mutableCurScene().set_direction(static_cast<int>(MoveDirection::Left));
  Build(true);
  EXPECT_EQ(Objects(), before);
  EXPECT_EQ(manager->openTiles(), explored);
  EXPECT_EQ(manager->player()->moveDir(), MoveDirection::Left);
  Actor* back = manager->GetSceneActor(2, 7);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->oldSceneObjID, GM::GetPoint(3, 2, 5));
  manager->SaveScene();
  EXPECT_EQ(manager->mSaveTileMap->SerializeAsString(), saved.SerializeAsString());
}

TEST_F(TileMapBuildTest, EnteringDuringPlayBuildsTheLayoutAndKeepsOnlyPlacedFloorsOnNormalMaps) {
  Build(false);
  Floor(0, 8);
  Put(SceneObjType::Water, 1, 9, 1, kWater);
  Put(SceneObjType::Surface, 2, 10, 2, kFloor);
  manager->GetSceneActor(2, 5)->SetPosition(map->CoordinateToPostion(2, 7));
  manager->SaveScene();
  struct Case {
    MapType type;
    bool placedBack;
  };
  for (const Case& c :
       {Case{MapType::normal, true}, Case{MapType::town, false}, Case{MapType::challenge, false}}) {
    SCOPED_TRACE(engine::EnumName(c.type));
    SetMap("Fixture", c.type, "");
    Build(false);
    EXPECT_EQ(Has(SceneObjType::Floor, 1, 0, 8), c.placedBack);
    EXPECT_EQ(Has(SceneObjType::Water, 1, 1, 9), c.placedBack);
    EXPECT_FALSE(Has(SceneObjType::Surface, 2, 2, 10));
    // The mob stands on its layout cell again; the explored cells come from the save.
    EXPECT_TRUE(Has(SceneObjType::Mob, 3, 2, 5));
    EXPECT_FALSE(Has(SceneObjType::Mob, 3, 2, 7));
    EXPECT_EQ(static_cast<int>(manager->openTiles().size()),
              manager->mSaveTileMap->walkpoint_size());
  }
  // A game start whose save holds no objects builds the layout and still restores the cells.
  manager->mSaveTileMap->clear_objdata();
  manager->mSaveTileMap->clear_objdynamic();
  manager->mSaveTileMap->add_walkpoint(GM::GetPoint(9, 9));
  Build(true);
  EXPECT_TRUE(Has(SceneObjType::Mob, 3, 2, 5));
  EXPECT_TRUE(manager->openTiles().contains(GM::GetPoint(9, 9)));
}

TEST_F(TileMapBuildTest, TheHerosEntryCellByMapType) {
  MapData fam, dream;
  fam.scene = "Fam";
  fam.mapType = static_cast<std::int32_t>(MapType::fam);
  dream.scene = "Dream";
  dream.mapType = static_cast<std::int32_t>(MapType::dreamland);
  Load<MapTable>({fam, dream});
  struct Case {
    const char* scene;
    std::vector<std::int32_t> randomTiles;
    std::vector<std::int32_t> entryArea;
    std::set<std::pair<int, int>> cells;
  };
  const Case cases[] = {
      {"Fam", {}, {}, {{0, 0}}},
      {"Fam", {GM::GetPoint(2, 4), GM::GetPoint(3, 9)}, {}, {{2, 4}, {3, 9}}},
      {"Dream", {}, {}, {{1, 3}}},
      {"Dream", {}, {GM::GetPoint(3, 2, 6)}, {{2, 6}}},
      {"Fixture", {GM::GetPoint(2, 4)}, {}, {{1, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    team->nowSceneName = c.scene;
    table->randomTiles = c.randomTiles;
    table->randomEnemyTiles.assign(1, EnemyArea{c.entryArea});
    Bind();
    SceneObj* hero = manager->CreatePlayer(0, 0, false);
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(c.cells.contains({hero->xPos(), hero->yPos()}));
  }
  // A given cell is used as it is; a second hero is an error, and made all the same.
  SceneObj* again = manager->CreatePlayer(4, 8, false);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->xPos(), 4);
  EXPECT_EQ(log.Count(engine::LogType::Error, "CreatePlayer error!!!"), 1u);
}

// The server decides which mobs and NPCs have fallen. A fall it never took (it went down, or
// the connection did, before the kill reached it) stands again at the next game start, one it
// took stays down, one that only walked away is not made twice, and an NPC whose death is never
// reported (no model) stays as the save has it.
TEST_F(TileMapBuildTest, AtAGameStartTheServersListOfTheFallenIsTheTruthForMobsAndNpcs) {
  NpcData shade;
  shade.id = 2;
  shade.propertyId = 1;
  Load<NpcTable>({[] {
                    NpcData npc;
                    npc.id = 1;
                    npc.modelID = 1;
                    npc.propertyId = 1;
                    return npc;
                  }(),
                  shade});
  Lay(SceneObjType::NPC, 5, 8, 3, -1, 2);
  Build(false);
  ASSERT_TRUE(Has(SceneObjType::NPC, 3, 5, 8));
  manager->GetSceneActor(2, 5)->SetPosition(map->CoordinateToPostion(2, 7));
  for (auto [x, y] : {std::pair{3, 6}, {4, 6}, {5, 8}})
    ASSERT_TRUE(manager->RemoveSceneObjByData(manager->GetSceneActor(x, y), true, false));
  manager->SaveScene();

  struct Case {
    const char* name;
    std::string mobs, npcs;
    bool back;
  };
  const Case cases[] = {
      {"the server took both", std::to_string(GM::GetPoint(3, 3, 6)),
       std::to_string(GM::GetPoint(3, 4, 6)), false},
      {"the server took neither", "0", "0", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data->UpdateResouceTime("0", c.npcs, c.mobs);
    Build(true);
    EXPECT_EQ(Has(SceneObjType::Mob, 3, 3, 6), c.back);
    EXPECT_EQ(Has(SceneObjType::NPC, 3, 4, 6), c.back);
    EXPECT_TRUE(Has(SceneObjType::Mob, 3, 2, 7));
    EXPECT_FALSE(Has(SceneObjType::Mob, 3, 2, 5));
    EXPECT_FALSE(Has(SceneObjType::NPC, 3, 5, 8));
    EXPECT_EQ(Count(SceneObjType::Mob), c.back ? 2 : 1);
  }
}

// An entry cell the hero cannot stand on would build the map without a hero (off the map) or
// with the hero walled in: it enters at the map's entry cell instead, as for (0, 0).
TEST_F(TileMapBuildTest, AnEntryCellOffTheMapOrOnAWallFallsBackToTheMapsEntryCell) {
  Lay(SceneObjType::Wall, 3, 8, 3, kWall);
  struct Case {
    const char* name;
    int x, y;
    int atX, atY;
    const char* logged;
  };
  const Case cases[] = {
      {"inside", 2, 3, 2, 3, nullptr},
      {"(0, 0)", 0, 0, 1, 3, nullptr},
      {"off the map", 9, 2, 1, 3, "lies off the map"},
      {"on a wall", 3, 8, 1, 3, "cannot be walked on"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    Bind();
    ASSERT_NE(manager->CreatePlayer(c.x, c.y, false), nullptr);
    manager->StartScene(false);
    SceneObj* hero = manager->player();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->xPos(), c.atX);
    EXPECT_EQ(hero->yPos(), c.atY);
    EXPECT_EQ(manager->GetSceneActor(c.atX, c.atY), hero);
    // Explored around the cell it stands on (the mask's cells lie 5 rows further).
    EXPECT_TRUE(manager->openTiles().contains(GM::GetPoint(c.atX, c.atY + 5)));
    EXPECT_EQ(log.Count(engine::LogType::Warning, "the hero enters at the map's entry cell"),
              c.logged ? 1u : 0u);
    if (c.logged) {
      EXPECT_EQ(log.Count(engine::LogType::Warning, c.logged), 1u);
    }
  }
}

TEST_F(TileMapBuildTest, ADreamlandRunSpawnsTheServersGroupsOnItsAreas) {
  SetMap("Dream", MapType::dreamland, "");
  std::erase_if(table->tileDatas, [](const TileData& t) {
    return t.sceneObjType == SceneObjType::Mob || t.sceneObjType == SceneObjType::NPC;
  });
  DreamlandData row;
  row.id = 100;
  row.useitemid = "40050,,40051";
  Load<DreamlandTable>({row});
  auto area = [](std::vector<std::pair<int, int>> cells) {
    EnemyArea a;
    for (auto [x, y] : cells) a.areas.push_back(GM::GetPoint(3, x, y));
    return a;
  };
  table->randomEnemyTiles = {area({{1, 3}}), area({{2, 4}, {2, 5}}), area({{3, 5}}), area({}),
                             area({{4, 8}})};
  data->UpdateDreamLand(100, "1,9001;1,9002;1,9003|0|0|1,9004,Wisp");
  Build(false, "Dream");
  // Two cells for three mobs: the third is dropped; the NPC sleeps and carries its name.
  EXPECT_EQ(Count(SceneObjType::Mob), 2);
  std::set<std::int64_t> ids;
  manager->GetSceneObjs(SceneObjType::Mob,
                        [&](SceneObj* o) { ids.insert(dynamic_cast<Mob*>(o)->mobInfo->id); });
  EXPECT_EQ(ids.size(), 2u);
  EXPECT_FALSE(ids.contains(9003));
  auto* npc = dynamic_cast<NPC*>(manager->GetSceneActor(4, 8));
  ASSERT_NE(npc, nullptr);
  EXPECT_EQ(npc->npcInfo->id, 9004);
  EXPECT_EQ(npc->npcInfo->name(), "Wisp");
  EXPECT_TRUE(npc->isSleep());
  EXPECT_EQ(manager->npcSkills, (std::vector<std::string>{"40050", "40051"}));
  // The dreamland's exploration block is 32 points.
  EXPECT_EQ(manager->GetCurMapTanSuoValue(), 32);

  // As many groups as areas: nothing is spawned.
  table->randomEnemyTiles.resize(2);
  Build(false, "Dream");
  EXPECT_EQ(Count(SceneObjType::Mob), 0);
  // Without a row the built-in skills.
  data->UpdateDreamLand(555, "0");
  Build(false, "Dream");
  EXPECT_EQ(manager->npcSkills->size(), 8u);
}

TEST_F(TileMapBuildTest, TearingDownHandsEverythingBackAndLeavesNothingForTheNextMap) {
  Build(false);
  ASSERT_GT(manager->sceneObjCount(), 40u);
  SceneObj* floor = manager->GetSceneObj(1, 0, 0);
  manager->Destory();
  EXPECT_EQ(manager->sceneObjCount(), 0u);
  EXPECT_TRUE(manager->actors().empty());
  EXPECT_EQ(manager->GetRealSceneObj(1, 0, 0), nullptr);
  EXPECT_EQ(manager->player(), nullptr);
  EXPECT_EQ(map->GetTile(0, 0, 1), -1);
  EXPECT_EQ(minMap->GetTile(0, 0, 1), -1);
  EXPECT_EQ(manager->minMapBuildFrame(), 0);
  // The floor waits in the pool and is the next floor handed out.
  TileMapManager next;
  TileMapManager::SetCurrent(&next);
  next.InitData(map, minMap, "Fixture", table);
  EXPECT_EQ(next.CreateSceneObj(SceneObjType::Floor, 0, 1, 1, kFloor, MoveDirection::Backward, 0),
            floor);
  EXPECT_TRUE(next.openTiles().empty());
  next.Destory();
  TileMapManager::SetCurrent(manager.get());
}

TEST_F(TileMapBuildTest, BadLayoutsAndSavesAreLoggedAndTheRestIsBuilt) {
  // Layout: a cell off the map, a kind that makes nothing, a key without a record, an area that
  // opens and closes its own keys.
  Lay(SceneObjType::Floor, 9, 2, 1, kFloor);
  Lay(SceneObjType::Electricity, 0, 5, 3, kFloor);
  table->initTiles.push_back(GM::GetPoint(1, 40, 40));
  TileArea self;
  self.id = 7;
  self.triggerArea = {GM::GetPoint(0, 0)};
  self.openArea = {GM::GetPoint(1, 0, 0), GM::GetPoint(1, 0, 0)};
  self.closeArea = {GM::GetPoint(1, 0, 0)};
  table->tileAreas.push_back(self);
  data->UpdateTileArea("7,7");
  data->UpdateCreateMob("1,-5");
  Build(false);
  EXPECT_EQ(Count(SceneObjType::Floor), 47);  // (0, 0) closed by its own area
  EXPECT_EQ(log.Count(engine::LogType::Error, "lies off the map"), 1u);
  EXPECT_EQ(log.Count(engine::LogType::Error, "Can not find the sceneObjType = Electricity"), 1u);
  EXPECT_EQ(Count(SceneObjType::Mob), 2);

  // Save: a record off the map, an unknown kind, a dynamic record without its object.
  auto save = std::make_shared<NFMsg::SaveTileMap>();
  for (auto [type, key] : {std::pair{SceneObjType::Floor, GM::GetPoint(1, 0, 1)},
                           {SceneObjType::Floor, GM::GetPoint(1, 30, 1)},
                           {static_cast<SceneObjType>(99), GM::GetPoint(1, 0, 2)}}) {
    NFMsg::SceneObjData* d = save->add_objdata();
    d->set_nowid(key);
    d->set_sceneobjtype(static_cast<std::int32_t>(type));
    d->set_spriteid(kFloor);
  }
  save->add_objdynamic()->set_nowid(GM::GetPoint(3, 5, 5));
  save->add_walkpoint(GM::GetPoint(-8000, 8000));
  data->SaveScene("Fixture", save);
  Build(true);
  EXPECT_TRUE(Has(SceneObjType::Floor, 1, 0, 1));
  // The floor and the hero, and the layout's two mobs and two NPCs: the save lost them, the
  // server's lists never named them gone.
  EXPECT_EQ(manager->sceneObjCount(), 6u);
  EXPECT_EQ(log.Count(engine::LogType::Error, "lies off the map"), 2u);
  EXPECT_EQ(log.Count(engine::LogType::Error, "Can not find the sceneObjType = 99"), 1u);
}

}  // namespace
}  // namespace varnos::testing
