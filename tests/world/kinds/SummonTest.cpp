/*
 * Runs summoners round by round and checks when they spawn, which mob they draw and how their
 * counters are saved. Round asks each summoner in turn through OnEnterRound and reports the
 * indexes of those that answered with a CallMobNode. Summoners of one row are linked by the
 * SummonMob event carrying the row id, so one spawn restarts the round count and raises the spawn
 * count of them all. The order in which they are asked therefore decides who spawns.
 */
#include "world/kinds/Summon.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "abilities/CallMobNode.h"
#include "core/events/EventGenerator.h"
#include "data/tables/CharacterRows.h"
#include "tests/world/kinds/KindsFixture.h"

namespace varnos {
namespace {

using testing::KindsFixture;

// Summon rows: 1 every 3 rounds without a limit, 2 every 2 rounds up to 2 spawns.
struct SummonFixture : KindsFixture {
  SummonFixture() {
    auto row = [](std::int32_t id, std::int32_t round, const char* mobs, std::int32_t max) {
      SummonData s;
      s.id = id;
      s.round = round;
      s.mobid = mobs;
      s.maxCount = max;
      return s;
    };
    rows->Load<SummonTable>({row(1, 3, "1001,30;1002,70", 0), row(2, 2, "1003,100", 2)});
  }
  Summon* MakeSummon(int x, int y, std::int32_t id, const NFMsg::SceneObjDynamic* saved = nullptr) {
    return static_cast<Summon*>(
        Create(SceneObjType::Summon, x, y, 2, testing::kOpen, MoveDirection::Backward, id, saved));
  }
  // One round of the scene objects' turn, asking the summoners in order: who spawned.
  std::vector<int> Round(const std::vector<Summon*>& summoners) {
    // A null answer or another kind of node fails the cast and counts as no spawn. Each summoner
    // is asked only after the one before it has answered, so an earlier spawn already affects the
    // later ones.
    std::vector<int> spawned;
    for (std::size_t i = 0; i < summoners.size(); ++i)
      if (dynamic_cast<CallMobNode*>(summoners[i]->OnEnterRound().get()))
        spawned.push_back(static_cast<int>(i));
    return spawned;
  }
};

// Row 1 has the running totals 30 and 100: rolls 0 to 29 give 1001, rolls 30 to 99 give 1002.
TEST(SummonTest, TheMobIsDrawnByRunningWeightInTextOrder) {
  SummonFixture f;
  auto row = LoaderManager::Instance()->GetConfigData<SummonData>(1);
  ASSERT_NE(row, nullptr);
  struct Case {
    int roll;
    std::int32_t mob;
  };
  for (const Case& c : {Case{0, 1001}, Case{29, 1001}, Case{30, 1002}, Case{99, 1002}})
    EXPECT_EQ(Summon::DrawMob(*row, c.roll), c.mob) << c.roll;
  SummonData light;
  light.mobid = "1001,40";
  // This row is built by hand and does not pass through the loader, so Init is called here before
  // drawing.
  light.Init();
  // The weights add up to only 40, so a roll of 40 falls past the last entry and yields 0, no mob.
  EXPECT_EQ(Summon::DrawMob(light, 40), 0);
}

TEST(SummonTest, SummonersOfARowSpawnOneAtATimeAndCountAgainTogether) {
  SummonFixture f;
  Summon* a = f.MakeSummon(3, 5, 1);
  Summon* b = f.MakeSummon(6, 8, 1);
  std::vector<std::vector<int>> rounds;
  for (int r = 0; r < 6; ++r) rounds.push_back(f.Round({a, b}));
  using R = std::vector<int>;
  // In round 3 a reaches 3, spawns and falls to -1. b hears of it before it is asked, so it also
  // falls to -1 and counts up to 0 in the same round. In round 6 a stands at 2 while b reaches 3,
  // so it is b's turn.
  EXPECT_EQ(rounds, (std::vector<R>{{}, {}, {0}, {}, {}, {1}}));
  EXPECT_EQ(a->mCurSummonCount, 2);
  EXPECT_EQ(b->mCurSummonCount, 2);
}

TEST(SummonTest, TheRowsMaximumStopsEverySummonerOfIt) {
  SummonFixture f;
  Summon* a = f.MakeSummon(3, 5, 2);
  Summon* b = f.MakeSummon(6, 8, 2);
  int spawns = 0;
  // Twelve rounds at an interval of two leave time for more than two spawns, so the total of 2
  // comes from the shared maximum.
  for (int r = 0; r < 12; ++r) spawns += static_cast<int>(f.Round({a, b}).size());
  EXPECT_EQ(spawns, 2);
  EXPECT_EQ(a->maxSummonCount(), 2);
}

TEST(SummonTest, AnOccupiedCellWaitsForTheFirstFreeRound) {
  SummonFixture f;
  Summon* a = f.MakeSummon(3, 5, 1);
  Actor* standing = f.AddModelActor(3, 5, 101);
  // The interval of 3 passes while the cell is taken; the counter keeps rising to 4, so the spawn
  // stays due and happens in the first round after the cell is free.
  for (int r = 0; r < 4; ++r) EXPECT_TRUE(f.Round({a}).empty());
  EXPECT_EQ(a->curRound(), 4);
  f.RemoveSceneObjByData(standing, true, false);
  EXPECT_EQ(f.Round({a}), std::vector<int>{0});
  EXPECT_EQ(a->curRound(), -1);
}

TEST(SummonTest, CountersSurviveTheSaveAndEndWithTheSummoner) {
  SummonFixture f;
  Summon* a = f.MakeSummon(3, 5, 1);
  f.Round({a});
  f.Round({a});
  f.Round({a});
  f.Round({a});
  // After four rounds the counter has gone 1, 2, spawn to -1, then 0, so the record holds round 0
  // and one spawn.
  const NFMsg::SceneObjDynamic* saved = a->GetSceneObjDynamic();
  EXPECT_EQ(saved->nowid(), a->sceneObjID);
  EXPECT_EQ(saved->oldid(), a->oldSceneObjID);
  EXPECT_EQ(saved->intparam1(), 0);
  EXPECT_EQ(saved->intparam2(), 1);
  // The record is copied before the summoner is destroyed. Its round is set to 2, so the restored
  // summoner needs just one more round to reach 3.
  NFMsg::SceneObjDynamic copy = *saved;
  copy.set_intparam1(2);
  f.DestroySceneObj(a);
  EXPECT_EQ(a->mCurRound, 0);
  EXPECT_EQ(a->mCurSummonCount, 0);
  EXPECT_EQ(a->mSummonData, nullptr);
  // Released, it no longer follows its row's spawns.
  EventGenerator::FireEvent(GeneratorType::SummonMob, 1);
  EXPECT_EQ(a->mCurSummonCount, 0);
  Summon* back = f.MakeSummon(3, 5, 1, &copy);
  EXPECT_EQ(back->curRound(), 2);
  EXPECT_EQ(back->mCurSummonCount, 1);
  EXPECT_EQ(f.Round({back}), std::vector<int>{0});
}

TEST(SummonTest, AMissingRowIsLoggedAndNeitherDrawnNorAsked) {
  SummonFixture f;
  f.world.errors.clear();
  Summon* lost = f.MakeSummon(4, 6, 77);
  EXPECT_EQ(f.world.errors,
            std::vector<std::string>{"Can not find SummonData id = 77 xpos = 4 ypos = 6"});
  EXPECT_EQ(f.Tile(*lost), -1);
  // Without a row the round is not even counted, so curRound stays 0.
  EXPECT_EQ(lost->OnEnterRound(), nullptr);
  EXPECT_EQ(lost->curRound(), 0);
}

}  // namespace
}  // namespace varnos
