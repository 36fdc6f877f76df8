/*
 * Checks what each kind of buff does to its carrier, by applying sample buffs and then calling the
 * ImpactHooks for damage, strikes, moves and round starts and ends. The hooks work in two stages:
 * they change the ledger (tallyBook) at once and return a tree of nodes, or null when there is
 * nothing to perform. That is why many tests read curHp without running anything, while buffs
 * added or removed by nodes show only after RunNode. Expected values are worked out from the
 * sample rows, the BuffParams given and an owner starting at 100 of 200 hit points.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/BuffImpact.h"
#include "abilities/HuDunImpact.h"
#include "abilities/ImpactHooks.h"
#include "abilities/ZuZhouBuffImpact.h"
#include "abilities/perform/CompositeNode.h"
#include "tests/abilities/ActorMapFixture.h"

namespace varnos {
namespace {

using P = PropertyType;

// Sample buffs are 2970 + their kind.
enum Sample : std::int32_t {
  // The values count up by one from here, so the order matters: kXuanYun is 2971 and kZuZhou 2983.
  // An entry inserted in the middle would shift all ids up to kGiant.
  kShuXing = 2970,
  kXuanYun,
  kBingDong,
  kMaBi,
  kChenMo,
  kHuDun,
  kLifeTurn,
  kAttackTurn,
  kHpRecover,
  kHpDamage,
  kZhaDan,
  kZhongShang,
  kYinJi,
  kZuZhou,
  kGiant = 2984,
};

// Whether a tree holds a node of the class.
bool Holds(const PerformNode* node, std::string_view name) {
  // A null tree holds nothing, so a hook's result can be passed in unchecked. The search goes
  // depth first and descends into CompositeNode only; it tells that a node of the class exists,
  // not which actor it is for.
  if (!node) return false;
  if (node->nodeName() == name) return true;
  if (auto* composite = dynamic_cast<const CompositeNode*>(node))
    for (const auto& child : composite->cmdList())
      if (Holds(child.get(), name)) return true;
  return false;
}

class BuffEffectsTest : public ::testing::Test {
 protected:
  BuffEffectsTest() {
    // Half of the maximum leaves room for both healing and damage before a limit is reached.
    owner = map.AddActor(5, 5, {{P::MaxHp, 200}});
    owner->set_hp(100);
    // set_hp changes the shown hit points; the reset brings the ledger, which the tests read, to
    // the same 100.
    owner->ResetTallyBook();
  }
  // Applies the buff directly, without planning or nodes. The pointer handed on refers to this
  // function's own copy of params, which ends with the call.
  BuffImpact* Add(Actor* who, std::int32_t id, BuffParams params = {}, Actor* maker = nullptr) {
    return who->AddBuff(maker, id, nullptr, &params);
  }
  // Holds for actors made by AddActor, which gives them a TestInfo; on an actor with another kind
  // of record the cast would be wrong.
  testing::TestInfo& Info(Actor* a) { return static_cast<testing::TestInfo&>(*a->actorInfo); }

  testing::ActorMapFixture map;
  // No words are scripted here, so rolls come from the generator with its fixed seed and repeat
  // from run to run.
  testing::ScriptedRolls rolls;
  Actor* owner = nullptr;
};

TEST_F(BuffEffectsTest, AnAttributeChangeStacksItsPropertiesAndAGiantRescalesTheModel) {
  std::int32_t base = owner->tallyBook.GetProperty(P::PhysicalAttack);
  Add(owner, kShuXing);
  Add(owner, kShuXing);
  // Two applications together add 80 to the attack; one removal by id below takes both stacks off
  // again.
  EXPECT_EQ(owner->tallyBook.GetProperty(P::PhysicalAttack), base + 80);
  EXPECT_EQ(owner->tallyBook.GetProperty(P::Critical), 3000);
  owner->RemoveBuff(kShuXing);
  EXPECT_EQ(owner->tallyBook.GetProperty(P::PhysicalAttack), base);

  // The model is given only now, before the giant buff, because the buff rescales an existing
  // model.
  ActorCanvas* model = map.GiveModel(owner);
  Add(owner, kGiant);
  EXPECT_FLOAT_EQ(model->scale(), 1.5f);
  EXPECT_EQ(owner->tallyBook.GetProperty(P::MaxHp), 400);
  owner->RemoveBuff(kGiant);
  EXPECT_FLOAT_EQ(model->scale(), 1.0f);
}

TEST_F(BuffEffectsTest, AStatusFlagLastsWhileAnyBuffOfItsKindDoes) {
  struct Case {
    std::int32_t buff;
    bool (TallyBook::*flag)() const;
  };
  const Case cases[] = {{kXuanYun, &TallyBook::isImmobility},
                        {kBingDong, &TallyBook::isBingDong},
                        {kMaBi, &TallyBook::isMabi},
                        {kChenMo, &TallyBook::isChenmo}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buff);
    BuffImpact* first = Add(owner, c.buff);
    BuffImpact* second = Add(owner, c.buff);  // the flag kinds do not stack: two instances
    ASSERT_NE(first, second);
    EXPECT_TRUE((owner->tallyBook.*c.flag)());
    // Removed by instance rather than by id, so that exactly one of the two goes.
    owner->RemoveBuff(first);
    EXPECT_TRUE((owner->tallyBook.*c.flag)()) << "the other one still lasts";
    owner->RemoveBuff(second);
    EXPECT_FALSE((owner->tallyBook.*c.flag)());
  }
}

TEST_F(BuffEffectsTest, AShieldAbsorbsDamageOfItsElementThatItsCarrierTakes) {
  // The concrete class is needed only to read the points left, which curIntParam holds.
  auto* shield = static_cast<HuDunImpact*>(Add(owner, kHuDun, {{"huDunHp", 30}}));
  ImpactHooks::Damage(*owner, nullptr, PropertyAtkType::Physical, 50, 14, false);
  EXPECT_EQ(owner->tallyBook.curHp(), 80);  // 50 - 30
  EXPECT_EQ(shield->curIntParam(), 0);
  EXPECT_TRUE(owner->HasBuff(kHuDun));  // it stays until its rounds run out
  // The shield has no points left, so the hit counts in full: 80 - 10 = 70.
  ImpactHooks::Damage(*owner, nullptr, PropertyAtkType::Fire, 10, 14, false);
  EXPECT_EQ(owner->tallyBook.curHp(), 70);
  // Applied again, it adds its points; a strike is absorbed the same way.
  Add(owner, kHuDun, {{"huDunHp", 25}});
  EXPECT_EQ(shield->curIntParam(), 25);
  Actor* attacker = map.AddActor(5, 6, {{P::MaxHp, 100}, {P::PhysicalAttack, 40}});
  // The attacker's 40 less the 25 shield points leaves 15: 70 - 15 = 55.
  ImpactHooks::Strike(*attacker, *owner, PropertyAtkType::Physical, 100, 0);
  EXPECT_EQ(owner->tallyBook.curHp(), 55);  // 40 - 25
}

TEST_F(BuffEffectsTest, LivesOfRoundsAndOfHitsEndInDeath) {
  Add(owner, kLifeTurn);  // intParam 3
  EXPECT_EQ(ImpactHooks::EnterRound(*owner), nullptr);
  EXPECT_EQ(ImpactHooks::EnterRound(*owner), nullptr);
  PerformNodePtr third = ImpactHooks::EnterRound(*owner);
  EXPECT_TRUE(Holds(third.get(), "DeathNode"));
  // The ledger already counts the owner as dead although the tree has not been run.
  EXPECT_TRUE(owner->tallyBook.isDeath());

  Actor* fighter = map.AddActor(7, 7, {{P::MaxHp, 100}, {P::PhysicalAttack, 10}});
  // With 1000 hit points it outlives two strikes of 10, so the DeathNode found below must be the
  // fighter's.
  Actor* dummy = map.AddActor(7, 8, {{P::MaxHp, 1000}});
  Add(fighter, kAttackTurn);  // intParam 2
  ImpactHooks::Strike(*fighter, *dummy, PropertyAtkType::Physical, 100, 0);
  EXPECT_FALSE(fighter->tallyBook.isDeath());
  PerformNodePtr second = ImpactHooks::Strike(*fighter, *dummy, PropertyAtkType::Physical, 100, 0);
  EXPECT_TRUE(fighter->tallyBook.isDeath());
  EXPECT_TRUE(Holds(second.get(), "DeathNode"));
}

TEST_F(BuffEffectsTest, HealingAndDamageOverTime) {
  Add(owner, kHpRecover);  // 30 + 5 % of 200
  ImpactHooks::EnterRound(*owner);
  EXPECT_EQ(owner->tallyBook.curHp(), 140);
  // Otherwise the healing would mix with the damage at the following round starts.
  owner->RemoveBuff(kHpRecover);

  // One stack, hpDamage 10, atk 50 over intParam 100, defence 20: 10 + 5 - 20, at least 1.
  Info(owner).SetBase(P::PoisonDefense, 20);
  Add(owner, kHpDamage, {{"atk", 50}});
  ImpactHooks::EnterRound(*owner);
  EXPECT_EQ(owner->tallyBook.curHp(), 139);
  // Two stacks without defence: 2 * 15.
  Info(owner).SetBase(P::PoisonDefense, 0);
  Add(owner, kHpDamage, {{"atk", 50}});
  ImpactHooks::EnterRound(*owner);
  // The second application stacked on the first: 139 - 30 = 109.
  EXPECT_EQ(owner->tallyBook.curHp(), 109);

  // The applier's attack reaches the buff through the planning.
  Actor* maker = map.AddActor(5, 7, {{P::MaxHp, 10}, {P::PoisonAttack, 70}});
  // Clears the two old stacks, so that the value read below belongs to the newly planned buff.
  owner->RemoveBuff(kHpDamage);
  PerformNodePtr planned = ImpactHooks::AddBuff(*owner, maker, kHpDamage, 1, nullptr, nullptr);
  ASSERT_TRUE(planned);
  // Planning alone books one stack; running the tree applies the buff with the maker's poison
  // attack of 70 and takes the booked stack off.
  EXPECT_EQ(owner->tallyBook.GetBuffOverlay(kHpDamage), 1);
  planned->RunNode();
  EXPECT_EQ(owner->FindBuffImpact(kHpDamage)->curIntParam(), 70);
  EXPECT_EQ(owner->tallyBook.GetBuffOverlay(kHpDamage), 0);
}

TEST_F(BuffEffectsTest, AZeroDivisorIsLoggedAndCountsAsNothing) {
  BuffData row;
  row.id = 91;
  row.buffStatus = BuffStatus::HpDamage;
  row.hpDamage = 10;
  row.roundCount = 3;
  // Files the sample table again with this row appended, so the sample buffs stay available.
  map.rows->LoadSample<BuffTable>(&BuffData::id, {row});
  Add(owner, 91, {{"atk", 50}});
  ImpactHooks::EnterRound(*owner);
  // Only the flat hpDamage is left once the quotient counts as 0: 100 - 10 = 90.
  EXPECT_EQ(owner->tallyBook.curHp(), 90);
  ASSERT_EQ(map.world.errors.size(), 1u);
  EXPECT_EQ(map.world.errors[0], "buff id = 91: intParam is 0, the quotient counts as 0");
}

TEST(BuffBombTest, ABombBlastsTheNineCellsAtTheEndOfItsLastRound) {
  struct Case {
    std::int32_t roundCount;
    int blastRound;
    bool removed;
  };
  // Counted by turns; a bomb without a round limit blasts at the end of every round.
  const Case cases[] = {{3, 3, true}, {1, 1, true}, {0, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roundCount);
    // A new map for each case, so hit points, buffs and the count of effect requests start over.
    testing::ActorMapFixture m;
    // Copies the sample row, which can be looked up only once the map above has loaded the tables;
    // changing the copy leaves the original as it is.
    BuffData row = *BuffInfo::NewBuffInfo(kZhaDan)->buffDataPtr();
    row.id = 92;
    row.roundCount = c.roundCount;
    m.rows->LoadSample<BuffTable>(&BuffData::id, {row});
    Actor* carrier = m.AddActor(5, 5, {{P::MaxHp, 500}});
    // A diagonal neighbour, at the corner of the nine cells; the next actor is two cells off and
    // must stay unhurt.
    Actor* near = m.AddActor(6, 6, {{P::MaxHp, 500}});
    Actor* far = m.AddActor(7, 7, {{P::MaxHp, 500}});
    carrier->AddBuff(nullptr, 92);
    PerformNodePtr blast;
    for (int round = 1; round <= c.blastRound; ++round) {
      blast = ImpactHooks::ExitRound(*carrier);
      // Earlier round ends must return null: with a count of 3 the first two do, and the third
      // brings the blast.
      EXPECT_EQ(blast != nullptr, round == c.blastRound) << round;
    }
    ASSERT_TRUE(blast);
    blast->RunNode();
    // 50 fire damage each, the carrier included; nothing beyond one cell.
    EXPECT_EQ(carrier->tallyBook.curHp(), 450);
    EXPECT_EQ(near->tallyBook.curHp(), 450);
    EXPECT_EQ(far->tallyBook.curHp(), 500);
    EXPECT_EQ(carrier->HasBuff(92), !c.removed);
    EXPECT_EQ(testing::EffectRequests("Prefabs/Effect/zhadan"), 1);
  }
}

TEST_F(BuffEffectsTest, AWoundHurtsOnEveryMoveButTheOneThatEndsIt) {
  Add(owner, kZhongShang, {{"damge", 40}});  // 50 % of it, counted by moves, 3 rounds
  ImpactHooks::Move(*owner);
  ImpactHooks::Move(*owner);
  // Each of the two moves costs 50 % of 40, that is 20: 100 - 20 - 20 = 60.
  EXPECT_EQ(owner->tallyBook.curHp(), 60);
  EXPECT_EQ(ImpactHooks::Move(*owner), nullptr);
  EXPECT_EQ(owner->tallyBook.curHp(), 60);
  // The buff is gone although the hook returned no tree to run.
  EXPECT_FALSE(owner->HasBuff(kZhongShang));
}

TEST_F(BuffEffectsTest, AMarkBurstsOnTheSecondHurtOfItsElementOnly) {
  Actor* maker = map.AddActor(5, 6, {{P::MaxHp, 10}, {P::ThunderAttack, 100}});
  Add(owner, kYinJi, {}, maker);  // intParam 2, thunder
  ImpactHooks::Damage(*owner, nullptr, PropertyAtkType::Fire, 10, 14, false);
  // The fire hit costs 10 points but leaves the mark's count alone.
  EXPECT_EQ(owner->FindBuffImpact(kYinJi)->curIntParam(), 2);
  ImpactHooks::Damage(*owner, nullptr, PropertyAtkType::Thunder, 10, 14, false);
  EXPECT_EQ(owner->tallyBook.curHp(), 80);
  // The 10 % is taken of the 80 points held before this hurt, not of the 70 after it: (20 + 8) * 2
  // = 56, where 70 would give 54.
  PerformNodePtr burst =
      ImpactHooks::Damage(*owner, nullptr, PropertyAtkType::Thunder, 10, 14, false);
  // 20 + 10 % of 80, then + that times the maker's 100 thunder attack over 100: 56.
  EXPECT_EQ(owner->tallyBook.curHp(), 80 - 10 - 56);
  EXPECT_TRUE(Holds(burst.get(), "AddBuffNode"));
  EXPECT_TRUE(Holds(burst.get(), "RemoveBuffNode"));
  // The ledger's hit points are settled already; running the tree is what swaps the mark for the
  // stun.
  burst->RunNode();
  EXPECT_FALSE(owner->HasBuff(kYinJi));
  EXPECT_TRUE(owner->HasBuff(kXuanYun));
}

TEST_F(BuffEffectsTest, ACurseBurstsAfterItsRoundsWithoutAHit) {
  Actor* near = map.AddActor(4, 5, {{P::MaxHp, 500}});
  // Exists only to be hit by the owner, which is what restarts the curse's count.
  Actor* dummy = map.AddActor(5, 6, {{P::MaxHp, 500}});
  // intParam 2: no hits, the third round start bursts.
  Add(owner, kZuZhou, {{"damge", 100}, {"rate", 50}, {"fixdamge", 10}, {"baozharate", 50}});
  EXPECT_EQ(ImpactHooks::EnterRound(*owner), nullptr);
  // A hit of the owner restarts the count.
  ImpactHooks::Strike(*owner, *dummy, PropertyAtkType::Physical, 100, 0);
  // Read after the strike, so that the comparison below covers the burst alone.
  std::int32_t hp = owner->tallyBook.curHp();
  EXPECT_EQ(ImpactHooks::EnterRound(*owner), nullptr);
  EXPECT_EQ(ImpactHooks::EnterRound(*owner), nullptr);
  PerformNodePtr burst = ImpactHooks::EnterRound(*owner);
  ASSERT_TRUE(burst);
  // 40 + 40 * 100 / 50 + 10 = 130 on the owner; half of it on the actors around.
  EXPECT_EQ(owner->tallyBook.curHp(), std::max(0, hp - 130 - 65));
  EXPECT_EQ(near->tallyBook.curHp(), 500 - 65);
  EXPECT_TRUE(Holds(burst.get(), "EffectNode"));
  burst->RunNode();
  EXPECT_FALSE(owner->HasBuff(kZuZhou));

  // With no count at all it bursts at the first round start, hit or not.
  BuffData row = *BuffInfo::NewBuffInfo(kZuZhou)->buffDataPtr();
  row.id = 93;
  row.intParam = 0;
  map.rows->LoadSample<BuffTable>(&BuffData::id, {row});
  Actor* other = map.AddActor(9, 9, {{P::MaxHp, 500}});
  // Without params just the row's own 40 remains, with no scaled part, fixed addition or share for
  // the area: 500 - 40 = 460.
  other->AddBuff(nullptr, 93);
  EXPECT_TRUE(ImpactHooks::EnterRound(*other));
  EXPECT_EQ(other->tallyBook.curHp(), 460);
}

}  // namespace
}  // namespace varnos
