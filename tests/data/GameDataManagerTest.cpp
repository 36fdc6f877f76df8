/*
 * Runs the registry of game data managers through saving, timing, creation and a full save and
 * reload. Hooks set in SetUp build the records and queue them in the save store; SaveData then
 * commits them and sends a request with the scene's counter. The tests compare the sent requests
 * with the counter read back from disk, since the two have to agree even when building or writing
 * fails. Saving needs canSave, which stands for a finished map, and time passes when a test steps
 * the world.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "data/FunctionManager.h"
#include "data/GameDataManager.h"
#include "platform/base/File.h"
#include "platform/objects/Time.h"
#include "tests/data/SaveTestSupport.h"
#include "tests/data/TeamTestSupport.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos::testing {
namespace {

// The registry over the real save store, with a stand-in for the scene manager's record and
// the other two records' owners. The registry, its hooks and registrations end with the world.
class GameDataManagerTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    // The tests step the clock by up to 130 seconds at once. The limit is raised so that such a
    // step is not cut short.
    engine::Time::SetMaximumDeltaTime(1000);
    IGameRequests::SetCurrent(&requests);
    loader = engine::GameObject::Create("root")->AddComponent<LoaderManager>();
    registry = GameDataManager::NewManager();
    GameDataManager::saveCurScene = [this] {
      // The counter goes up with each scene save and is what curSceneHashIndex returns below, so
      // the first save sends "cLocalSave 1" and the next one 2.
      scene.set_hashindex(scene.hashindex() + 1);
      scene.set_scenename("Scene1");
      // The message lives as long as the fixture. Without clearing, a second save would add the
      // partners again after the old ones.
      scene.clear_partners();
      if (TeamManager* team = TeamManager::Instance())
        for (const auto& [id, partner] : team->partners())
          *scene.add_partners() = partner->GetNFMsg();
      GameDataBase::ProtobufSave("SceneDataManager", scene, true);
    };
    GameDataManager::saveTileMap = [this] {
      // Throws before queuing the map, which imitates a save that breaks while its records are
      // still being built.
      if (failBuild) throw std::runtime_error("the map could not be saved");
      GameDataBase::ProtobufSave("Scene1", NFMsg::SaveTileMap(), true);
    };
    GameDataManager::saveCurPurchase = [] {
      GameDataBase::ProtobufSave("IapManager", NFMsg::Purchase(), GameDataBase::purchaseCanClear);
    };
    GameDataManager::curSceneHashIndex = [this] { return scene.hashindex(); };
  }
  void Advance(double seconds) { world->Step(seconds); }

  LoaderManager* loader = nullptr;
  FakeRequests requests;
  GameDataManager* registry = nullptr;
  NFMsg::CurScene scene;
  bool failBuild = false;
};

// The first tick with a map saves at second 130. At 249 just 119 seconds have passed and nothing
// happens; at 250.5 it is 120.5 and the second save runs.
TEST_F(GameDataManagerTest, TheFirstTickAfterTheMapIsBuiltSavesThenEvery120Seconds) {
  Advance(130);
  registry->Tick();
  EXPECT_TRUE(requests.lines.empty());  // no map yet
  registry->canSave = true;
  registry->Tick();
  Advance(119);
  registry->Tick();
  Advance(1.5);
  registry->Tick();
  EXPECT_EQ(requests.lines, (std::vector<std::string>{"cLocalSave 1", "cLocalSave 2"}));
  EXPECT_EQ(ReadScene(), 2);
}

TEST_F(GameDataManagerTest, APendingSaveWaitsForAMapAndThenRunsAtTheNextTick) {
  registry->TrySaveData();
  registry->Tick();
  // The tick without a map leaves the request pending instead of dropping it.
  EXPECT_TRUE(registry->mbTrySave);
  registry->canSave = true;
  registry->Tick();
  EXPECT_FALSE(registry->mbTrySave);
  EXPECT_EQ(requests.lines, std::vector<std::string>{"cLocalSave 1"});
}

TEST_F(GameDataManagerTest, TheTickRunsTheGuideAndTheAdvertsFirst) {
  std::vector<std::string> order;
  GameDataManager::guideUpdate = [&] { order.push_back("guide"); };
  GameDataManager::adsUpdate = [&] { order.push_back("ads"); };
  GameDataManager::saveCurScene = [&] { order.push_back("save"); };
  registry->canSave = true;
  // Makes the save due at this tick without waiting for the interval, so that its place after the
  // two updates shows in the list.
  registry->TrySaveData();
  registry->Tick();
  EXPECT_EQ(order, (std::vector<std::string>{"guide", "ads", "save"}));
}

TEST_F(GameDataManagerTest, TwoSavesInARowSendConsecutiveCounters) {
  registry->canSave = true;
  EXPECT_TRUE(registry->SaveData());
  EXPECT_TRUE(registry->SaveData());
  EXPECT_EQ(requests.lines, (std::vector<std::string>{"cLocalSave 1", "cLocalSave 2"}));
}

TEST_F(GameDataManagerTest, AFailedCommitSendsNoRequest) {
  registry->canSave = true;
  // A first good save puts counter 1 on disk, the value that must still be there after the failed
  // one.
  ASSERT_TRUE(registry->SaveData());
  // A folder that settling cannot remove where the scene record's temporary goes (a save
  // commits several records, through their temporaries): the write fails.
  ASSERT_TRUE(engine::File::CreateDirectories(TempPath("SceneDataManager") + "/in the way"));
  EXPECT_FALSE(registry->SaveData());
  EXPECT_EQ(requests.lines, std::vector<std::string>{"cLocalSave 1"});
  EXPECT_EQ(ReadScene(), 1);  // the files and the server's counter agree
}

TEST_F(GameDataManagerTest, AFailureWhileBuildingDropsTheCommitAndTheRequest) {
  registry->canSave = true;
  failBuild = true;
  EXPECT_FALSE(registry->SaveData());
  EXPECT_TRUE(requests.lines.empty());
  EXPECT_TRUE(log.Mentions("the map could not be saved"));
  // -1 means that no scene record could be read: nothing reached the disk, not even the records
  // that were built without trouble.
  EXPECT_EQ(ReadScene(), -1);
  // The save time was taken: the next automatic save is 120 seconds later.
  failBuild = false;
  registry->Tick();
  EXPECT_TRUE(requests.lines.empty());
}

TEST_F(GameDataManagerTest, SavingWithoutAMapChangesNothing) {
  registry->TrySaveData();
  EXPECT_FALSE(registry->SaveData());
  // The refused save keeps the pending flag, takes no save time and leaves nothing in the queue,
  // so a later tick can still carry it out.
  EXPECT_TRUE(registry->mbTrySave);
  EXPECT_EQ(registry->mSaveTime, 0);
  EXPECT_EQ(GameDataBase::queuedCount(), 0u);
}

// Writes its Init and Clear calls to a list shared by all instances, which stays readable after
// the registry has released them. The line is added before Init throws, so a failed Init is
// recorded too.
class Recorder : public IGameData {
 public:
  static inline std::vector<std::string> calls;
  explicit Recorder(std::string name, bool failInit = false)
      : name_(std::move(name)), failInit_(failInit) {}
  void Init() override {
    calls.push_back("Init " + name_);
    if (failInit_) throw std::runtime_error("Init failed");
  }
  void Clear() override { calls.push_back("Clear " + name_); }

 private:
  std::string name_;
  bool failInit_;
};

TEST_F(GameDataManagerTest, ManagersAreMadeInTheirOrderAndAFailingOneDoesNotStopTheRest) {
  // The list is static and would otherwise carry over calls from an earlier use.
  Recorder::calls.clear();
  // Registered before InitGameData, which is what makes the managers. The number sets the place in
  // the order.
  GameDataManager::RegisterGameData(2, "BagManager",
                                    [] { return std::make_shared<Recorder>("BagManager", true); });
  GameDataManager::RegisterGameData(3, "ShopManager", []() -> std::shared_ptr<IGameData> {
    throw std::runtime_error("cannot be made");
  });
  GameDataManager::RegisterGameData(14, "TechnologyManager",
                                    [] { return std::make_shared<Recorder>("TechnologyManager"); });
  registry->InitGameData();

  std::vector<std::string> names;
  for (const auto& [name, manager] : registry->gameData()) names.push_back(name);
  // BagManager stays although its Init threw, while ShopManager is absent because there was no
  // object to keep. TeamManager and FunctionManager were not registered by this test.
  EXPECT_EQ(names, (std::vector<std::string>{"TeamManager", "BagManager", "FunctionManager",
                                             "TechnologyManager"}));
  EXPECT_EQ(Recorder::calls,
            (std::vector<std::string>{"Init BagManager", "Init TechnologyManager"}));
  EXPECT_EQ(registry->GetData<TeamManager>().get(), TeamManager::Instance());
  EXPECT_EQ(registry->GetData<FunctionManager>().get(), FunctionManager::Instance());
  EXPECT_TRUE(log.Mentions("cannot be made"));

  registry->ClearGameData();
  EXPECT_EQ(Recorder::calls.back(), "Clear TechnologyManager");
  // After clearing, a lookup gives an empty pointer instead of the old manager.
  EXPECT_FALSE(registry->GetData<TeamManager>());
  EXPECT_FALSE(registry->GetData<FunctionManager>());
}

TEST_F(GameDataManagerTest, ATeamStateSavedAndReadBackGivesTheSameHitPoints) {
  // The tables of a run, loaded again in the runtime of each run.
  const auto loadTables = [this] {
    auto table = std::make_shared<PropertyTable>();
    PropertyData stats;
    stats.id = 1;
    // Has to lie above the largest hit points used below, 299, so that a partner one point under
    // full can be told from a full one.
    stats.MaxHp = 300;
    table->itemList = {stats};
    loader->LoadIntConfig<PropertyTable>(table, &PropertyData::id, LoaderManager::kInit);
    auto partners = std::make_shared<PartnerTable>();
    for (int i = 1; i <= 3; ++i) {
      PartnerData row;
      row.id = i;
      row.propertyID = 1;
      partners->itemList.push_back(row);
    }
    loader->LoadIntConfig<PartnerTable>(partners, &PartnerData::id, LoaderManager::kInit);
  };
  loadTables();

  std::vector<MsgPartner> msgs;
  for (int i = 1; i <= 3; ++i) {
    MsgPartner m;
    m.id = 100 + i;
    m.configID = i;
    m.level = 4 + i;
    // Partners 101 and 103 get formation 1 and are in the team; 102 gets 0 and is not.
    m.formation = i != 2 ? 1 : 0;
    msgs.push_back(m);
  }
  registry->InitGameData();
  TeamManager* team = TeamManager::Instance();
  for (const auto& m : msgs) team->AddPartner(m);
  team->UpdateFormation();
  // Three different cases: a low value, zero, and one below the maximum of 300. Zero would be lost
  // if it were taken for a value that was not set.
  team->GetPartner(101)->SetHp(17);
  team->GetPartner(102)->SetHp(0);
  team->GetPartner(103)->SetHp(299);
  registry->canSave = true;
  ASSERT_TRUE(registry->SaveData());

  // A new run: a new login fills a new team state, and the scene record restores hit points.
  registry->ClearGameData();
  // The loader, registry and team pointers of the first run are not used past this point; each is
  // fetched again below.
  Restart();
  loader = engine::GameObject::Create("root")->AddComponent<LoaderManager>();
  loadTables();
  registry = GameDataManager::NewManager();
  registry->InitGameData();
  TeamManager* again = TeamManager::Instance();
  ASSERT_NE(again, nullptr);
  // The login messages carry no changed hit points, so the values compared at the end have to come
  // from the scene record read afterwards.
  for (const auto& m : msgs) again->AddPartner(m);
  again->UpdateFormation();
  ASSERT_TRUE(GameDataBase::PBDeSerialize<NFMsg::CurScene>(
      "SceneDataManager",
      [&](NFMsg::CurScene& s) {
        for (const auto& p : s.partners())
          if (auto partner = again->GetPartner(p.id())) partner->UpdateNFMsg(p);
      },
      true));
  std::vector<std::tuple<std::int64_t, std::int32_t, std::int32_t, bool>> before, after;
  // The pairs hold hit points first and the id second, while the tuples start with the id. They
  // are listed in the order of partners(), 101 to 103, because the vectors are compared element by
  // element.
  for (auto [hp, id] : {std::pair{17, 101}, {0, 102}, {299, 103}})
    before.emplace_back(id, hp, 0, id != 102);
  for (const auto& [id, partner] : again->partners())
    after.emplace_back(id, partner->hp(), 0, partner->isInTeam());
  EXPECT_EQ(after, before);
  EXPECT_EQ(again->GetFormationPartnerCount(), 2);
}

}  // namespace
}  // namespace varnos::testing
