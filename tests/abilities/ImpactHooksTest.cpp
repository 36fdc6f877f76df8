/*
 * Pins the order in which strikes, dodges, deaths and round moments call the hooks of abilities
 * and buffs, and what the replies do to the result. Both fighters carry impacts that write their
 * calls, some with the damage as it then stands, into one shared log, so a test compares lists of
 * strings. Damage is booked in the tally book at once, while the returned node tree changes the
 * shown hit points only when it is run. Tests clear the log between steps because it goes on
 * growing.
 */
#include "abilities/ImpactHooks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/DeathNode.h"
#include "abilities/SpuriousDeathNode.h"
#include "abilities/perform/ParallelNode.h"
#include "abilities/perform/SequenceNode.h"
#include "core/pools/NodePool.h"
#include "tests/abilities/ActorMapFixture.h"
#include "tests/abilities/RecordingImpacts.h"

namespace varnos {
namespace {

using testing::AddRecordingAbility;
using testing::AddRecordingBuff;
using Calls = std::vector<std::string>;

// The names of a tree's nodes, depth first.
void Names(const PerformNode* node, std::vector<std::string>& out) {
  // No tree reads as an empty list, so callers may pass the null result of a hook.
  if (!node) return;
  out.emplace_back(node->nodeName());
  if (auto* composite = dynamic_cast<const CompositeNode*>(node))
    for (const auto& child : composite->cmdList()) Names(child.get(), out);
}
std::vector<std::string> Names(const PerformNodePtr& node) {
  std::vector<std::string> out;
  Names(node.get(), out);
  return out;
}

// An attacker that always strikes critically for 100 and a target of 100 hit points, each with
// two abilities and two buffs that record their hooks.
class ImpactHooksTest : public ::testing::Test {
 protected:
  ImpactHooksTest() {
    attacker = map.AddActor(2, 2,
                            {{PropertyType::MaxHp, 100},
                             {PropertyType::PhysicalAttack, 100},
                             {PropertyType::Critical, 10000}},
                            AttackTargetCamp::partner);
    target = map.AddActor(2, 3, {{PropertyType::MaxHp, 100}});
    // The order of adding is the order of calling. The actor's list owns the impacts; these
    // pointers are usable only as long as it keeps them.
    aA1 = &AddRecordingAbility(*attacker, log, "A.a1");
    aA2 = &AddRecordingAbility(*attacker, log, "A.a2");
    AddRecordingBuff(*attacker, log, "A.b1");
    AddRecordingBuff(*attacker, log, "A.b2");
    aT1 = &AddRecordingAbility(*target, log, "T.a1");
    aT2 = &AddRecordingAbility(*target, log, "T.a2");
    AddRecordingBuff(*target, log, "T.b1");
    AddRecordingBuff(*target, log, "T.b2");
  }
  PerformNodePtr Strike() {
    return ImpactHooks::Strike(*attacker, *target, PropertyAtkType::Physical, 100, 0);
  }

  testing::ActorMapFixture map;
  testing::ScriptedRolls rolls;
  testing::HookLog log;
  Actor* attacker = nullptr;
  Actor* target = nullptr;
  testing::RecordingAbility* aA1 = nullptr;
  testing::RecordingAbility* aA2 = nullptr;
  testing::RecordingAbility* aT1 = nullptr;
  testing::RecordingAbility* aT2 = nullptr;
};

TEST_F(ImpactHooksTest, AStrikeCallsTheHooksOfBothSidesInTheirOrder) {
  // 100 attack with + 10 and + 5 on the attacker's side makes 115, and the target's - 20 leaves
  // 95. Each hook sees the value left by the one before it, and 95 of the 100 hit points are
  // booked.
  aA1->delta = 10;
  aA2->delta = 5;
  aT1->delta = -20;
  PerformNodePtr strike = Strike();
  ASSERT_TRUE(strike);
  // Buffs never receive the start of hurt, recalculation, critical, kill, dodge or death hooks.
  EXPECT_EQ(log.calls, (Calls{"A.b1 OnHitTarget",
                              "A.b2 OnHitTarget",
                              "A.a1 OnHitTarget",
                              "A.a2 OnHitTarget",
                              "T.a1 OnStartHurt",
                              "T.a2 OnStartHurt",
                              "A.a1 ReCalculateDamage 100",
                              "A.a2 ReCalculateDamage 110",
                              "A.a1 OnCritical 115",
                              "A.a2 OnCritical 115",
                              "T.a1 OnDeCritical 115",
                              "T.a2 OnDeCritical 115",
                              "T.a1 OnHurt 115",
                              "T.a2 OnHurt 95",
                              "T.b1 OnHurt 95",
                              "T.b2 OnHurt 95",
                              "A.b1 OnEndHitTarget 95",
                              "A.b2 OnEndHitTarget 95",
                              "A.a1 OnEndHitTarget 95",
                              "A.a2 OnEndHitTarget 95"}));
  EXPECT_EQ(target->tallyBook.curHp(), 5);
  EXPECT_EQ(target->hp(), 100);  // shown only when the head text plays
  EXPECT_EQ(Names(strike),
            (std::vector<std::string>{"ParallelNode", "HeadTextNode", "HurtEffectNode"}));
  strike->RunNode();
  EXPECT_EQ(target->hp(), 5);

  // The next strike kills: the target's death hooks, then the attacker's kill hooks.
  log.calls.clear();
  // The same 95 meets the 5 hit points left. Only the last four calls are compared, since the
  // hooks before them repeat the list above.
  PerformNodePtr kill = Strike();
  Calls tail(log.calls.end() - 4, log.calls.end());
  EXPECT_EQ(tail, (Calls{"T.a1 OnDeath", "T.a2 OnDeath", "A.a1 OnKill", "A.a2 OnKill"}));
  EXPECT_TRUE(target->tallyBook.isDeath());
  std::vector<std::string> names = Names(kill);
  EXPECT_NE(std::find(names.begin(), names.end(), "DeathNode"), names.end());

  // A dead target is struck no more.
  log.calls.clear();
  EXPECT_EQ(Strike(), nullptr);
  EXPECT_TRUE(log.calls.empty());
}

TEST_F(ImpactHooksTest, HooksThatDriveTheDamageToNothingStillDealOne) {
  // 100 - 1000 is below 1, so 1 is dealt, and the attacker's closing hooks are told that 1 and not
  // the negative value.
  aT1->delta = -1000;
  Strike();
  EXPECT_EQ(log.calls.back(), "A.a2 OnEndHitTarget 1");
  EXPECT_EQ(target->tallyBook.curHp(), 99);
}

TEST_F(ImpactHooksTest, ADodgedStrikeCallsOnlyTheDodgeHooks) {
  static_cast<testing::TestInfo&>(*target->actorInfo).SetBase(PropertyType::Dodge, 3000);
  // Rebuilds the tally book from the changed base, so that the strike sees the new dodge.
  target->ResetTallyBook();
  // Dodge 3000 against Hit 0: rolls below 3000 dodge.
  rolls.Add({2999});
  PerformNodePtr strike = Strike();
  EXPECT_EQ(log.calls, (Calls{"T.a1 OnDodge", "T.a2 OnDodge", "A.a1 OnDeDodge", "A.a2 OnDeDodge"}));
  EXPECT_EQ(Names(strike), (std::vector<std::string>{"ParallelNode", "HeadTextNode"}));
  EXPECT_EQ(target->tallyBook.curHp(), 100);
  log.calls.clear();
  rolls.Add({3000});
  Strike();
  EXPECT_EQ(log.calls.front(), "A.b1 OnHitTarget");
}

TEST_F(ImpactHooksTest, AnAttributeSetAtTheHitCountsInThatVeryStrike) {
  aA1->replies["OnHitTarget"] = [this] {
    aA1->propertySet.SetAttributeValue(PropertyType::PhysicalAttack, 50);
    return nullptr;
  };
  Strike();
  // Entry 6 is the first recalculation, after four hit hooks and two start-of-hurt hooks. It sees
  // 100 + 50 = 150, so the attack value has to be read after the hit hooks; read earlier, it would
  // be 100.
  EXPECT_EQ(log.calls[6], "A.a1 ReCalculateDamage 150");
}

TEST_F(ImpactHooksTest, TheFirstFeignedDeathAvertsADeathOnce) {
  // Each call takes a node from the pool, so both abilities offer a feigned death of 2 rounds and
  // one of them has to be turned down.
  auto feign = [this] {
    auto node = NodePool::GetNode<SpuriousDeathNode>();
    node->SetActor(target, true, 2);
    return PerformNodePtr(std::move(node));
  };
  aT1->replies["OnDeath"] = feign;
  aT2->replies["OnDeath"] = feign;
  PerformNodePtr first = ImpactHooks::Death(*target, attacker);
  EXPECT_EQ(Names(first), (std::vector<std::string>{"ParallelNode", "SpuriousDeathNode"}));
  EXPECT_TRUE(target->tallyBook.isSpuriousDeath());
  EXPECT_EQ(NodePool::Count<SpuriousDeathNode>(), 1);  // the second one went back
  EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "A.a1 OnKill"), 0);

  // Feigning already: it dies for real, and the feigned deaths go back unplayed.
  PerformNodePtr second = ImpactHooks::Death(*target, attacker);
  // The first tree still holds its node, so the pool has only the other one to lend: it is taken
  // and returned for the first ability, then again for the second, and the count ends at 1.
  EXPECT_EQ(Names(second), (std::vector<std::string>{"ParallelNode", "DeathNode"}));
  // Each went back before the next was made.
  EXPECT_EQ(NodePool::Count<SpuriousDeathNode>(), 1);
  EXPECT_EQ(target->tallyBook.curHp(), 0);
  EXPECT_EQ(log.calls.back(), "A.a2 OnKill");
}

TEST_F(ImpactHooksTest, RoundAttackMoveAndItemMomentsAskBuffsAndAbilitiesInTheirOrder) {
  struct Case {
    const char* what;
    std::function<PerformNodePtr()> run;
    Calls want;
  };
  BagItemData item;
  // Moving asks the abilities before the buffs, the reverse of the other moments.
  const Case cases[] = {
      {"enter",
       [&] { return ImpactHooks::EnterRound(*attacker); },
       {"A.b1 OnEnterRound", "A.b2 OnEnterRound", "A.a1 OnEnterRound", "A.a2 OnEnterRound"}},
      {"start",
       [&] { return ImpactHooks::StartAttack(*attacker, target); },
       {"A.b1 OnStartAttack", "A.b2 OnStartAttack", "A.a1 OnStartAttack", "A.a2 OnStartAttack"}},
      {"end",
       [&] { return ImpactHooks::EndAttack(*attacker, target); },
       {"A.b1 OnEndAttack", "A.b2 OnEndAttack", "A.a1 OnEndAttack", "A.a2 OnEndAttack"}},
      {"item",
       [&] { return ImpactHooks::UseItem(*attacker, item); },
       {"A.b1 OnUseItem", "A.b2 OnUseItem", "A.a1 OnUseItem", "A.a2 OnUseItem"}},
      {"move",
       [&] { return ImpactHooks::Move(*attacker); },
       {"A.a1 OnMove", "A.a2 OnMove", "A.b1 OnMove", "A.b2 OnMove"}},
      {"exit",
       [&] { return ImpactHooks::ExitRound(*attacker); },
       {"A.b1 OnExitRound", "A.b2 OnExitRound", "A.a1 OnExitRound", "A.a2 OnExitRound"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.calls.clear();
    // Effects that give nothing give no node at all.
    EXPECT_EQ(c.run(), nullptr);
    EXPECT_EQ(log.calls, c.want);
  }
  // A buff that dies its owner meanwhile keeps the abilities from being asked.
  testing::RecordingBuff& killer = static_cast<testing::RecordingBuff&>(*attacker->buffImpacts[0]);
  // The reply books the owner dead in the middle of the buffs' turn. The second buff is still
  // asked, the abilities are not, and the node already given still comes back to the caller.
  killer.replies["OnStartAttack"] = [this] {
    attacker->tallyBook.set_curHp(0);
    return PerformNodePtr(NodePool::GetNode<ParallelNode>());
  };
  log.calls.clear();
  EXPECT_TRUE(ImpactHooks::StartAttack(*attacker, target));
  EXPECT_EQ(log.calls, (Calls{"A.b1 OnStartAttack", "A.b2 OnStartAttack"}));
  // The owner is still dead in its ledger, so this moment asks no impact at all.
  log.calls.clear();
  EXPECT_EQ(ImpactHooks::EndAttack(*attacker, target), nullptr);
  EXPECT_TRUE(log.calls.empty());
}

TEST_F(ImpactHooksTest, TheTurnDecisionAsksEveryAbilityAndTheRoundAddsTheirTurns) {
  aA1->extraTurns = 2;
  aA2->extraTurns = 1;
  EXPECT_EQ(ImpactHooks::StartAttackCount(*attacker), 3);
  struct Taker : testing::RecordingAbility {
    using RecordingAbility::RecordingAbility;
    // An ability claims the turn by setting taken, and may also give a node, which is added to the
    // caller's sequence.
    PerformNodePtr OnBehaviorAI(bool& taken) override {
      Say("OnBehaviorAI");
      taken = true;
      return NodePool::GetNode<DeathNode>();
    }
  };
  auto taker = std::make_unique<Taker>(log, "A.t");
  // Placed in front, so that the abilities behind it must not undo its claim. The pointers aA1 and
  // aA2 stay valid, because the vector moves the owning pointers and not the impacts themselves.
  attacker->abilityImpacts.insert(attacker->abilityImpacts.begin(), std::move(taker));
  auto turn = NodePool::GetNode<SequenceNode>();
  EXPECT_TRUE(ImpactHooks::BehaviorAI(*attacker, *turn));
  // One child: the recording abilities give no node, and a null one must not be added.
  EXPECT_EQ(turn->cmdList().size(), 1u);
  EXPECT_FALSE(ImpactHooks::BehaviorAI(*target, *turn));
}

}  // namespace
}  // namespace varnos
