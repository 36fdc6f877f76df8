// Each sample map of content/ as the map stage meets it: built from its layout with the server's
// sets, played a little (areas opened, the hero walking, cells explored), saved through the
// local save, then built again at a game start from the save read back from the files: the same
// objects on the same cells with the same states, the same explored cells and open areas.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "actors/Player.h"
#include "core/GridMap.h"
#include "core/MainGame.h"
#include "data/GameDataManager.h"
#include "data/assets/AssetLoader.h"
#include "data/assets/LoaderManager.h"
#include "data/save/GameDataBase.h"
#include "data/tables/MapRows.h"
#include "data/team/GameUtils.h"
#include "data/team/MsgPartner.h"
#include "data/team/TeamManager.h"
#include "platform/base/Application.h"
#include "platform/base/CredentialStore.h"
#include "platform/base/Prefs.h"
#include "platform/base/Random.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"
#include "platform/objects/SceneManager.h"
#include "tests/data/LogCapture.h"
#include "tests/data/SaveTestSupport.h"
#include "tests/support/base/RunUntil.h"
#include "tests/support/base/StorageFixtures.h"
#include "tests/world/manager/MapManagerFixture.h"
#include "world/manager/SceneDataManager.h"
#include "world/manager/TileMapManager.h"
#include "world/objects/SceneObj.h"
#include "world/objects/SceneObjPool.h"
#include "world/tilemap/SpriteTileMap.h"

namespace varnos::testing {
namespace {

using GM = Korbane::GridMap;

// What a built map holds: every object but the hero with its save records, the hero's cell and
// record, the explored cells and the recorded areas.
struct MapState {
  std::vector<std::string> objects;
  std::string hero;
  std::set<std::int32_t> explored;
  std::vector<std::int32_t> areas;
  friend bool operator==(const MapState&, const MapState&) = default;
};

class SampleMapsRoundTripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Prefs::UseMemory();
    engine::CredentialStore::UseMemory();
    MainGame::ResetCache();
    MainGame::SetEdsKey(kTestKey);
    engine::Application::SetPackagedAssetsPath(VARNOS_ASSETS_DIR);
    engine::Application::SetPersistentDataPath(folder.path().string());
    world.emplace();
    GameDataBase::saveOwner = [] { return GameDataBase::SaveOwner{7, 2}; };
    engine::Random::InitState(11);
    root = engine::GameObject::Create("root");
    root->DontDestroyOnLoad();
    auto* assets = root->AddComponent<AssetLoader>();
    assets->useLocalAsset = true;
    assets->Init();
    loader = root->AddComponent<LoaderManager>();
    engine::GameObject::Create("Ticker")
        ->AddComponent<MapTicker>()
        ->gameObject()
        ->DontDestroyOnLoad();
    loader->StartLoadAsset();
    ASSERT_TRUE(engine::testing::RunUntil(
        [&] { return loader->configResult != LoaderManager::EResult::Unknown; },
        [&] { world->Step(); }));
    GameUtils::Init();
    team = std::make_unique<TeamManager>();
    team->Init();
    MsgPartner lead;
    lead.id = 501;
    lead.configID = 1;
    lead.formation = 1;
    ASSERT_TRUE(team->AddPartner(lead));
    team->SetPartnerID(1);
    team->UpdateFormation();
    team->set_name("Ayla");
    GameDataManager::NewManager()->canSave = true;
  }
  void TearDown() override {
    TileMapManager::SetCurrent(nullptr);
    manager.reset();
    data.reset();
    team.reset();
    world.reset();
    engine::Application::SetPackagedAssetsPath({});
    engine::Application::SetPersistentDataPath({});
    MainGame::ResetCache();
  }

  SpriteTileMap* MapNamed(const char* name) const {
    for (engine::GameObject* go : engine::Runtime::Require().roots())
      if (go->name() == name) return go->GetComponent<SpriteTileMap>();
    return nullptr;
  }
  // The scene loaded, a new manager bound to its maps, the hero placed and the map built.
  void Build(const std::string& scene, int x, int y, bool gameStart) {
    if (manager) manager->Destory();
    auto load = engine::SceneManager::LoadSceneAsync(scene);
    ASSERT_TRUE(engine::testing::RunUntil([&] { return load->isDone(); }, [&] { world->Step(); }));
    ASSERT_EQ(load->error(), "");
    manager = std::make_unique<TileMapManager>();
    TileMapManager::SetCurrent(manager.get());
    manager->InitData(MapNamed("TileMap"), MapNamed("MinMap"), scene);
    ASSERT_NE(manager->CreatePlayer(x, y, gameStart), nullptr);
    manager->StartScene(gameStart);
  }
  MapState State() const {
    MapState state;
    for (std::int32_t key : manager->GetRegisteredKeys()) {
      for (SceneObj* o :
           manager->GetSceneObjs(GM::GetLayer(key), GM::GetX(key), GM::GetY(key))->sceneObjs()) {
        const NFMsg::SceneObjDynamic* dynamic = o->GetSceneObjDynamic();
        std::string text = o->GetSceneObjData().ShortDebugString() + " | " +
                           (dynamic ? dynamic->ShortDebugString() : std::string("-"));
        if (o->sceneObjType == SceneObjType::Player) {
          state.hero = text;
        } else {
          state.objects.push_back(text);
        }
      }
    }
    std::sort(state.objects.begin(), state.objects.end());
    state.explored = manager->openTiles();
    state.areas = data->tileAreaList();
    return state;
  }
  // The server's sets of a map entry: the recorded areas, the mobs for the random tiles and an
  // NPC on a free floor.
  void EnterFromServer(const TileMapTable& layout, bool withMobs) {
    std::string areas;
    for (const TileArea& a : layout.tileAreas) areas += std::to_string(a.id) + ",";
    data->UpdateResouceTime("0", "0", "0");
    data->UpdateTileArea(areas.empty() ? "-1" : areas);
    data->UpMapTileArea("0");
    data->UpdateMapItem("0");
    data->UpdateCreateMob(withMobs && !layout.randomTiles.empty() ? "1,1" : "0");
    data->UpdateCreateNpcData(std::to_string(GM::GetPoint(layout.startX + 1, layout.startY + 1)) +
                              "&1&3&0&0&0&0");
  }

  engine::testing::TempFolder folder;
  LogCapture log;
  std::optional<engine::testing::World> world;
  engine::GameObject* root = nullptr;
  LoaderManager* loader = nullptr;
  std::unique_ptr<TeamManager> team;
  std::unique_ptr<SceneDataManager> data;
  std::unique_ptr<TileMapManager> manager;
};

TEST_F(SampleMapsRoundTripTest, EveryMapComesBackFromItsOwnSave) {
  auto maps = loader->GetAllStringConfigData<MapData>();
  ASSERT_TRUE(maps);
  std::set<std::string> names;
  for (const auto& row : *maps) {
    const std::string scene = row->scene;
    SCOPED_TRACE(scene);
    names.insert(scene);
    std::shared_ptr<const TileMapTable> layout;
    loader->GetTileMapTable(scene, [&](const auto& t) { layout = t; });
    ASSERT_TRUE(layout);
    team->nowSceneName = scene;
    team->localSaveID = 0;
    data = std::make_unique<SceneDataManager>();
    data->Init();
    EnterFromServer(*layout, true);

    // The first visit: the layout, then play. The areas open as the server acknowledges them.
    Build(scene, 0, 0, false);
    const std::size_t built = manager->sceneObjCount();
    EXPECT_GT(built, 20u);
    for (const TileArea& a : layout->tileAreas) manager->OnTileArea(a.id, 0, 0);
    SceneObj* hero = manager->player();
    const int x = hero->xPos(), y = hero->yPos();
    for (auto [dx, dy] : {std::pair{0, 1}, {1, 0}, {0, -1}, {-1, 0}}) {
      if (manager->CanWalk(MoveType::normal, x + dx, y + dy)) {
        hero->SetPosition(MapNamed("TileMap")->CoordinateToPostion(x + dx, y + dy));
        break;
      }
    }
    EXPECT_NE(std::make_pair(hero->xPos(), hero->yPos()), std::make_pair(x, y))
        << "the hero walked";
    world->Steps(60, 1.0 / 60);  // the opened areas land
    ASSERT_TRUE(GameDataManager::Instance()->SaveData());
    const MapState before = State();
    EXPECT_FALSE(before.explored.empty());
    manager->Destory();

    // The game starts again: a new world state reads the current scene and the map from the
    // local save's files; the server sends the same sets (its mobs are on the map already).
    data = std::make_unique<SceneDataManager>();
    data->Init();
    EnterFromServer(*layout, false);
    data->StartLocalData();
    EXPECT_EQ(data->curScene().scenename(), scene);
    team->localSaveID = data->curScene().hashindex();
    ASSERT_NE(data->GetSaveTileMap(scene), nullptr);
    Build(scene, data->curScene().playerxpos(), data->curScene().playerypos(), true);
    EXPECT_EQ(State(), before);
    EXPECT_EQ(manager->player()->moveDir(),
              static_cast<MoveDirection>(data->curScene().direction()));
  }
  EXPECT_EQ(names,
            (std::set<std::string>{"Scene1", "Scene2", "Dungeon1", "Challenge1", "GloryWar1"}));
  // The map's own messages (an object off the map, an unknown kind, a malformed list) would be
  // faults of the sample layouts; a kind whose class is not made yet is no fault of theirs.
  const std::vector<std::string> mine{"lies off the map",   "Can not find the sceneObjType",
                                      "is not a number",    "MapTileAreaData",
                                      "TileMapManager",     "is not an id",
                                      "CreatePlayer error", "sEnterMap"};
  std::vector<std::string> errors;
  for (const std::string& e : log.errors()) {
    const bool ours = std::any_of(mine.begin(), mine.end(), [&](const std::string& m) {
      return e.find(m) != std::string::npos;
    });
    const auto kind = e.find("sceneObjType = ");
    const bool unmade =
        kind != std::string::npos &&
        !SceneObjPool::IsRegistered(
            engine::EnumParse<SceneObjType>(e.substr(kind + 15)).value_or(SceneObjType::None));
    if (ours && !unmade) errors.push_back(e);
  }
  EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace varnos::testing
