#include "combat/CombatRound.h"

#include <gtest/gtest.h>

#include "core/events/EventGenerator.h"
#include "core/events/GeneratorType.h"
#include "core/pools/NodePool.h"
#include "tests/combat/CombatFixture.h"

namespace varnos::testing {
namespace {

// A presentation that never ends (a lost answer, a clip without its hit).
class EndlessNode : public PerformNode {
 protected:
  ActionResult OnExcute() override { return ActionResult::Running; }
};

using CombatRoundTest = CombatTest;

TEST_F(CombatRoundTest, PlanningSettlesTheRoundBeforeAnyFrameAndTheNodesPlayItOut) {
  Mob* mob = Enemy(4, 9);
  ASSERT_NE(mob, nullptr);
  const std::int32_t heroHp = hero()->hp();
  EventGenerator::FireEvent(GeneratorType::Attack);

  // The hero's blow is booked; nothing is shown yet.
  const std::int32_t planned = mob->tallyBook.curHp();
  EXPECT_LT(planned, 1000);
  EXPECT_EQ(mob->hp(), 1000);
  EXPECT_FALSE(combat->CanExecuteMoveOrItem());
  EXPECT_FALSE(combat->IsPlayerOperation());
  EXPECT_EQ(combat->nowRound(), 1);
  EXPECT_EQ(combat->serverCheckInfo.myround, 1);
  EXPECT_EQ(combat->serverCheckInfo.otherround, 0);
  EXPECT_EQ(IMapRound::current(), &*combat);

  EXPECT_GT(PlayOut(), 1);
  // The player's side, the scene objects, the round end and the enemy's answer have played.
  EXPECT_EQ(mob->hp(), planned);
  EXPECT_LT(hero()->hp(), heroHp);
  EXPECT_EQ(combat->serverCheckInfo.otherround, 1);
  EXPECT_EQ(combat->nowTargetCamp(), AttackTargetCamp::partner);
  EXPECT_TRUE(combat->IsPlayerOperation());
  EXPECT_EQ(combat->GetActorRoundData(hero())->optype, OperateType::attack);
}

TEST_F(CombatRoundTest, ADirectionTurnsTheHeroFirstAndThenStepsOneCell) {
  TeamManager& t = *TeamManager::Instance();
  Mob* blocker = Enemy(4, 9);
  ASSERT_NE(blocker, nullptr);
  // Forward is blocked by the mob: nothing, no round.
  t.actionDirectionOp(MoveDirection::Forward);
  EXPECT_EQ(combat->nowRound(), 0);

  t.actionDirectionOp(MoveDirection::Right);
  EXPECT_EQ(hero()->moveDir(), MoveDirection::Right);
  EXPECT_EQ(combat->nowRound(), 0);
  EXPECT_TRUE(combat->CanExecuteMoveOrItem());

  t.actionDirectionOp(MoveDirection::Right);
  EXPECT_EQ(combat->nowRound(), 1);
  EXPECT_EQ(hero()->tallyBook.curXpos(), 5);
  EXPECT_EQ(hero()->xPos(), 4);
  // Input while the round plays is ignored.
  t.actionDirectionOp(MoveDirection::Right);
  EXPECT_EQ(combat->nowRound(), 1);
  PlayOut();
  EXPECT_EQ(hero()->xPos(), 5);
  EXPECT_EQ(hero()->yPos(), 8);
}

TEST_F(CombatRoundTest, AParalysedHeroCannotMoveAndASilencedHeroCannotAttack) {
  TeamManager& t = *TeamManager::Instance();
  hero()->tallyBook.set_isMabi(true);
  t.actionDirectionOp(MoveDirection::Forward);
  EXPECT_EQ(combat->nowRound(), 0);
  hero()->tallyBook.set_isChenmo(true);
  EventGenerator::FireEvent(GeneratorType::Attack);
  EXPECT_EQ(combat->nowRound(), 0);
  // A held control (a scripted sequence) also refuses every input.
  hero()->tallyBook.set_isChenmo(false);
  t.set_isForceOperation(true);
  EventGenerator::FireEvent(GeneratorType::Attack);
  EXPECT_EQ(combat->nowRound(), 0);
  t.set_isForceOperation(false);
  EventGenerator::FireEvent(GeneratorType::Attack);
  EXPECT_EQ(combat->nowRound(), 1);
}

TEST_F(CombatRoundTest, WithoutEnemiesTheCycleComesStraightBackToThePlayer) {
  EventGenerator::FireEvent(GeneratorType::Attack);
  PlayOut();
  EXPECT_EQ(combat->nowRound(), 1);
  EXPECT_EQ(combat->serverCheckInfo.otherround, 1);
  EXPECT_TRUE(combat->IsPlayerOperation());
}

TEST_F(CombatRoundTest, AutomaticCombatGivesUpAfterElevenEmptySearchesOnTheGameClock) {
  TeamManager& t = *TeamManager::Instance();
  t.set_aotoCombat(true);
  // The first search found nothing: a retry is due in half a second, the count starts over.
  EXPECT_EQ(combat->aotoFreeCount(), 0);
  for (int i = 0; i < 24; ++i) Frame();
  EXPECT_EQ(combat->nowRound(), 0);
  int frames = 0;
  while (t.aotoCombat() && frames < 2000) {
    Frame();
    ++frames;
  }
  EXPECT_FALSE(t.aotoCombat());
  // Ten more retries after the first: eleven rounds in all, about half a second apart.
  EXPECT_EQ(combat->nowRound(), 11);
  EXPECT_EQ(combat->aotoFreeCount(), CombatRound::kAotoGiveUp);
  EXPECT_GT(frames, 10 * 30);
  for (int i = 0; i < 120; ++i) Frame();
  EXPECT_EQ(combat->nowRound(), 11);
}

TEST_F(CombatRoundTest, AutomaticCombatWalksTowardAFarTargetAndAttacksAnAdjacentOne) {
  TeamManager& t = *TeamManager::Instance();
  Mob* far = Enemy(4, 11);
  ASSERT_NE(far, nullptr);
  t.set_aotoCombat(true);
  const ActorRoundData* op = combat->GetActorRoundData(hero());
  ASSERT_NE(op, nullptr);
  EXPECT_EQ(op->optype, OperateType::move);
  EXPECT_EQ(op->parama, 4);
  EXPECT_EQ(op->paramb, 9);
  EXPECT_EQ(hero()->tallyBook.curYpos(), 9);
  t.set_aotoCombat(false);
  PlayOut();

  // The mob stepped next to the hero in its round; the next search attacks it.
  ASSERT_EQ(far->yPos(), 10);
  t.set_aotoCombat(true);
  EXPECT_EQ(combat->GetActorRoundData(hero())->optype, OperateType::attack);
  EXPECT_LT(far->tallyBook.curHp(), 1000);
  EXPECT_EQ(combat->aotoFreeCount(), 0);
}

TEST_F(CombatRoundTest, ARoundThatNeverEndsIsCutOffAfterTenSecondsAndTheGameGoesOn) {
  HookLog calls;
  RecordingAbility& stuck = AddRecordingAbility(*hero(), calls, "stuck");
  stuck.replies["OnEnterRound"] = [] { return NodePool::GetNode<EndlessNode>(); };
  EventGenerator::FireEvent(GeneratorType::Attack);
  for (int i = 0; i < 9 * 60; ++i) Frame();
  EXPECT_FALSE(combat->CanExecuteMoveOrItem());
  world.errors.clear();
  for (int i = 0; i < 2 * 60; ++i) Frame();
  ASSERT_FALSE(world.errors.empty());
  EXPECT_NE(world.errors.front().find("cut off"), std::string::npos);
  // The cycle went on to the enemy's round and back to the player.
  EXPECT_EQ(combat->serverCheckInfo.otherround, 1);
  EXPECT_TRUE(combat->IsPlayerOperation());
  stuck.replies.clear();
  EventGenerator::FireEvent(GeneratorType::Attack);
  EXPECT_EQ(combat->nowRound(), 2);
}

TEST_F(CombatRoundTest, DestroyAbandonsThePlayingTreeWithoutItsNextStep) {
  EventGenerator::FireEvent(GeneratorType::Attack);
  combat->Destroy();
  for (int i = 0; i < 120; ++i) Frame();
  EXPECT_EQ(combat->serverCheckInfo.otherround, 0);
  EXPECT_EQ(IMapRound::current(), nullptr);
  EventGenerator::FireEvent(GeneratorType::Attack);
  EXPECT_EQ(combat->nowRound(), 1);
}

TEST_F(CombatRoundTest, EnemiesPlanNearestFirstAndAtEqualDistanceTheShorterReachFirst) {
  HookLog calls;
  Mob* far = Enemy(4, 13);
  Mob* shooter = Enemy(6, 8, kBulletMob);
  Mob* near = Enemy(2, 8);
  for (auto [mob, tag] : {std::pair{far, "far"}, {shooter, "shooter"}, {near, "near"}})
    AddRecordingAbility(*mob, calls, tag);
  combat->StartRound(AttackTargetCamp::enemy);
  std::vector<std::string> entered;
  for (const std::string& call : calls.calls)
    if (call.ends_with(" OnEnterRound")) entered.push_back(call.substr(0, call.find(' ')));
  EXPECT_EQ(entered, (std::vector<std::string>{"near", "shooter", "far"}));
  EXPECT_EQ(combat->serverCheckInfo.otherround, 1);
}

}  // namespace
}  // namespace varnos::testing
