// The glory war's state over the server's lines on a fixture map with a hero: both sides
// mirrored, orders queued until the player may act and performed at the round end, prices and
// rank names from their rows.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "combat/CombatRound.h"
#include "core/text/LanguageManager.h"
#include "data/tables/QuestRows.h"
#include "features/quests/GloryWarManager.h"
#include "features/quests/QuestsFeature.h"
#include "net/transport/MsgMgr.h"
#include "tests/actors/ActorFixture.h"

namespace varnos::testing {
namespace {

class GloryWarTest : public ActorTest {
 protected:
  GloryWarTest() {
    std::vector<GloryWarData> rows;
    for (int level = 1; level <= 3; ++level)
      rows.push_back(GloryWarData{level, kMob, 100 * level, 50 + level, 80 * level});
    Load<GloryWarTable>(rows);
    Load<GloryWarPointTable>({GloryWarPointData{1, 0, 801}, GloryWarPointData{2, 100, 802},
                              GloryWarPointData{3, 500, 803}});
    texts.texts[801] = "Bronze";
    texts.texts[802] = "Silver";
    texts.texts[803] = "Gold";
    team->id = kMe;
    QuestsFeature::Install();
    MsgManager::Instance().InitMsg();
    war = std::make_shared<GloryWarManager>();
    war->Init();
    war->actionPropertyChange += decltype(war->actionPropertyChange)::Handler::Bind(
        1, [this](PropertyName n, std::int32_t, std::int32_t v) { changes.emplace_back(n, v); });
    war->actionGloryWarResult += decltype(war->actionGloryWarResult)::Handler::Bind(
        2, [this](GloryWarResult r) { results.push_back(r); });
  }
  ~GloryWarTest() override { war.reset(); }

  void Dispatch(const std::string& line) { Message::MsgMgr::Instance().ProcessMsg(line); }
  std::set<std::pair<int, int>> MobCells() const {
    std::set<std::pair<int, int>> cells;
    manager->GetSceneObjs(SceneObjType::Mob,
                          [&](SceneObj* o) { cells.emplace(o->xPos(), o->yPos()); });
    return cells;
  }
  // The round end of a glory-war map, as the combat round runs it.
  static void RoundEnd() {
    const auto* hook = CombatRound::gloryWarRoundEnd.find();
    ASSERT_TRUE(hook && *hook);
    (*hook)();
  }

  static constexpr std::int64_t kMe = 77, kOther = 88;
  std::shared_ptr<GloryWarManager> war;
  std::vector<std::pair<PropertyName, std::int32_t>> changes;
  std::vector<GloryWarResult> results;
};

TEST_F(GloryWarTest, BothSidesMirroredFromTheServersLines) {
  Dispatch("sGloryWarStart Rival 2 150");
  // Levels already at their start raise nothing but the change from absent.
  EXPECT_EQ(changes,
            (std::vector<std::pair<PropertyName, std::int32_t>>{
                {PropertyName::GloryWarMyLevel, 1}, {PropertyName::GloryWarOtherbLevel, 1}}));
  changes.clear();
  Dispatch("sGloryWarStart Rival 2 150");
  EXPECT_TRUE(changes.empty());
  Dispatch("sGloryWarInfo 77 2 4");
  Dispatch("sGloryWarInfo 88 3 1");
  Dispatch("sGloryWarInfo 99 5 5");  // neither side: logged, ignored
  EXPECT_EQ(changes, (std::vector<std::pair<PropertyName, std::int32_t>>{
                         {PropertyName::GloryWarMyCount, 4},
                         {PropertyName::GloryWarMyLevel, 2},
                         {PropertyName::GloryWarOtherCount, 1},
                         {PropertyName::GloryWarOtherbLevel, 3}}));
  EXPECT_EQ(war->otherLevel(), 3);
  EXPECT_EQ(world.errors.size(), 1u);
  // The prices come from the opponent's level's row, whatever the player's own level.
  EXPECT_EQ(war->GetCostGold(GloryWarOpType::levelUp), 300);
  EXPECT_EQ(war->GetCostGold(GloryWarOpType::randomBuff), 53);
  EXPECT_EQ(war->GetCostGold(GloryWarOpType::randomMob), 240);
  Dispatch("sGloryWarInfo 88 9 1");
  EXPECT_EQ(war->GetCostGold(GloryWarOpType::levelUp), 0);
}

TEST_F(GloryWarTest, RankNamesFromThePointRowsInTableOrder) {
  struct Case {
    std::int32_t points;
    const char* name;
  } cases[] = {{99, "Bronze"}, {100, "Silver"}, {499, "Silver"}, {10000, "Gold"}, {-1, "??"}};
  for (const Case& c : cases) EXPECT_EQ(GloryWarManager::GetRankName(c.points), c.name) << c.points;
  Load<GloryWarPointTable>({GloryWarPointData{1, 50, 801}});
  EXPECT_EQ(GloryWarManager::GetRankName(10), "??");
}

TEST_F(GloryWarTest, OrdersWaitForThePlayersTurnAndRunAtTheRoundEnd) {
  Dispatch("sGloryWarStart Rival 2 150");
  Player* hero = dynamic_cast<Player*>(manager->CreatePlayer(4, 8, false));
  ASSERT_NE(hero, nullptr);
  round.playerOperation = false;
  Dispatch("sGloryWarOpType 2 " + std::to_string(kPlainBuff));
  Dispatch("sGloryWarAddMob 3");
  Dispatch("sGloryWarOpType 1 0");  // a level-up shows in the levels only
  Dispatch("sGloryWarOpType 7 1");
  EXPECT_FALSE(hero->HasBuff(kPlainBuff));
  EXPECT_TRUE(MobCells().empty());
  ASSERT_EQ(war->instructs().size(), 2u);
  RoundEnd();
  EXPECT_TRUE(hero->HasBuff(kPlainBuff));
  const auto cells = MobCells();
  EXPECT_EQ(cells.size(), 3u);  // distinct cells
  for (auto [x, y] : cells)
    EXPECT_NE(manager->GetSceneObj(1, x, y, SceneObjType::Floor), nullptr) << x << "," << y;
  EXPECT_TRUE(war->instructs().empty());
  // While the player may act an order takes effect at once.
  round.playerOperation = true;
  Dispatch("sGloryWarOpType 3 " + std::to_string(kMob));
  EXPECT_EQ(MobCells().size(), 4u);
  // A negative count adds nothing (logged); more monsters than free cells fill the cells.
  world.errors.clear();
  Dispatch("sGloryWarAddMob -2");
  EXPECT_EQ(world.errors.size(), 1u);
  EXPECT_EQ(MobCells().size(), 4u);
}

// Orders that arrive before the hero exists wait for it instead of being lost for the war.
TEST_F(GloryWarTest, OrdersBeforeTheHeroWaitForIt) {
  Dispatch("sGloryWarStart Rival 2 150");
  round.playerOperation = true;
  Dispatch("sGloryWarAddMob 2");
  Dispatch("sGloryWarOpType 2 " + std::to_string(kPlainBuff));
  RoundEnd();  // still no hero: they keep waiting
  ASSERT_EQ(war->instructs().size(), 2u);
  Player* hero = dynamic_cast<Player*>(manager->CreatePlayer(4, 8, false));
  ASSERT_NE(hero, nullptr);
  RoundEnd();
  EXPECT_TRUE(hero->HasBuff(kPlainBuff));
  EXPECT_EQ(MobCells().size(), 2u);
  // A new war forgets what the last one left.
  hero->Destroy();
  Dispatch("sGloryWarAddMob 1");
  Dispatch("sGloryWarStart Rival 2 150");
  EXPECT_TRUE(war->instructs().empty());
}

}  // namespace
}  // namespace varnos::testing
