// The team state's instances, hooks, registrations, tables and neighbour interfaces belong to
// the current runtime: what one world leaves behind, the next one never sees.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/FunctionManager.h"
#include "data/GameDataManager.h"
#include "data/team/ChallengeInfo.h"
#include "data/team/GameUtils.h"
#include "data/team/IEquipSuitCtrl.h"
#include "tests/data/TeamTestSupport.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos::testing {
namespace {

// Makes a new registry in the current world, lets it create its managers and lists their names in
// the registry's order. A registration made between two calls shows up in the second list, because
// the registry is built anew each time.
std::vector<std::string> RegisteredNames() {
  GameDataManager* registry = GameDataManager::NewManager();
  registry->InitGameData();
  std::vector<std::string> names;
  for (const auto& [name, manager] : registry->gameData()) names.push_back(name);
  return names;
}

// One kind of state to leave behind. The loop expects clean to be true in a new world, false after
// use, and true again in the next world.
struct Case {
  const char* what;
  // Leaves something behind in the current world.
  std::function<void()> use;
  // True when the current world holds nothing of it.
  std::function<bool()> clean;
};

// The fakes are declared ahead of all the worlds because SetCurrent takes their addresses.
TEST(TeamWorldStateTest, EachWorldStartsClean) {
  // The fakes outlive every world of the test.
  FakeRequests requests;
  FakeNotice notice;
  FakeSound sound;
  FakeStage stage;
  FakeTechnology technology;
  FakeBag bag;
  // The order counts, since the names are compared as a vector.
  const std::vector<std::string> defaults = {TeamManager::kFullName, FunctionManager::kFullName};
  const std::vector<Case> cases = {
      {"registry and managers",
       [] {
         GameDataManager::NewManager()->InitGameData();
         GameDataManager::Instance()->canSave = true;
       },
       [] {
         return !GameDataManager::Instance() && !TeamManager::Instance() &&
                !FunctionManager::Instance();
       }},
      {"registrations",
       [] {
         // The factory returns a FunctionManager, so the extra name is what sets the registry's
         // list apart from the defaults.
         GameDataManager::RegisterGameData(3, "ShopManager",
                                           [] { return std::make_shared<FunctionManager>(); });
       },
       // The data layer's own are there in every world.
       [&defaults] { return RegisteredNames() == defaults; }},
      {"save hooks",
       [] {
         // Six hooks are set, and clean holds only when all six are empty.
         GameDataManager::saveTileMap = [] {};
         GameDataManager::saveCurScene = [] {};
         GameDataManager::saveCurPurchase = [] {};
         GameDataManager::curSceneHashIndex = [] { return std::int64_t{4}; };
         GameDataManager::guideUpdate = [] {};
         GameDataManager::adsUpdate = [] {};
       },
       [] {
         return !*GameDataManager::saveTileMap && !*GameDataManager::saveCurScene &&
                !*GameDataManager::saveCurPurchase && !*GameDataManager::curSceneHashIndex &&
                !*GameDataManager::guideUpdate && !*GameDataManager::adsUpdate;
       }},
      {"last refight level", [] { ChallengeInfo::lastRefightLevel = 7; },
       [] { return *ChallengeInfo::lastRefightLevel == 0; }},
      {"equipment factory", [] { IEquipSuitCtrl::factory = [](PartnerInfo&) { return nullptr; }; },
       [] { return !*IEquipSuitCtrl::factory; }},
      {"shared tables",
       [] {
         // Init runs first, then known values replace five of the tables. An empty table has its
         // own visible answer: the burst damage reads 100 without entries, against the 50 stored
         // here.
         GameUtils::Init();
         *GameUtils::combatValueParam = {{PropertyType::MaxHp, 5000}};
         *GameUtils::showPropertyList = {PropertyType::Critical};
         *GameUtils::mDicMap = {{7, "Scene7"}};
         *GameUtils::romeNumberStr = {"I"};
         *GameUtils::talkBurstDamage = {50};
       },
       [] {
         return GameUtils::Read(GameUtils::combatValueParam).empty() &&
                GameUtils::Read(GameUtils::showPropertyList).empty() &&
                !GameUtils::hasRateWinAttribute(PropertyType::MaxHp) &&
                GameUtils::GetSceneByConfigID(7) == std::nullopt &&
                GameUtils::GetRomeNumber(1).empty() && GameUtils::GetTalkBurstDamage(0) == 100 &&
                GameUtils::Read(GameUtils::detailOpStr).empty() &&
                GameUtils::Read(GameUtils::bagOpStr).empty();
       }},
      {"neighbour interfaces",
       [&] {
         IGameRequests::SetCurrent(&requests);
         IGameNotice::SetCurrent(&notice);
         ISoundPlayer::SetCurrent(&sound);
         IStageChanger::SetCurrent(&stage);
         ITechnology::SetCurrent(&technology);
         IBagCounts::SetCurrent(&bag);
       },
       [] {
         return !IGameRequests::current() && !IGameNotice::current() && !ISoundPlayer::current() &&
                !IStageChanger::current() && !ITechnology::current() && !IBagCounts::current();
       }},
  };
  for (const Case& c : cases) {
    // Adds the case's name to a failure message, since all cases share the same checks.
    SCOPED_TRACE(c.what);
    {
      engine::testing::World world;
      // Stops the test here if the world is not empty at the start, because the later checks would
      // then prove nothing.
      ASSERT_TRUE(c.clean());
      c.use();
      EXPECT_FALSE(c.clean());
      // Lets the world run one step with the state in place before it ends.
      world.Step();
    }
    // Starts after the inner block has destroyed the first world, so the two do not overlap.
    engine::testing::World next;
    EXPECT_TRUE(c.clean());
  }
}

TEST(TeamWorldStateTest, ReadsWithoutARuntimeGiveNothing) {
  // The readings below mean something only without a runtime, hence an assertion that ends the
  // test.
  ASSERT_EQ(engine::Runtime::Current(), nullptr);
  EXPECT_EQ(GameDataManager::Instance(), nullptr);
  EXPECT_EQ(TeamManager::Instance(), nullptr);
  EXPECT_EQ(FunctionManager::Instance(), nullptr);
  EXPECT_EQ(IGameRequests::current(), nullptr);
  EXPECT_EQ(ITechnology::NumById(12), 0);
  EXPECT_EQ(IBagCounts::BagCount(5), 0);
  AttributeProtectSet set;
  // The set does hold 300 MaxHp, yet its combat value is 0, because no runtime means no parameters
  // to weigh it with.
  set.SetAttributeValue(static_cast<int>(PropertyType::MaxHp), 300);
  EXPECT_EQ(GameUtils::GetCombatValue(set), 0);
  EXPECT_EQ(GameUtils::GetTalkBurstDamage(0), 100);
  // A manager that outlives its world ends without touching the next one.
  auto team = std::make_unique<TeamManager>();
  {
    engine::testing::World world;
    // Init is what makes this manager the current instance of the world.
    team->Init();
    EXPECT_EQ(TeamManager::Instance(), team.get());
  }
  engine::testing::World next;
  // The manager's own world is gone and another one is current, so its destructor runs against a
  // world it was not registered in.
  team.reset();
  EXPECT_EQ(TeamManager::Instance(), nullptr);
}

}  // namespace
}  // namespace varnos::testing
