/*
 * Checks the abilities that change damage, using fighters that a shared fixture places on a map.
 * Some tests hand a damage value straight to one impact's hook and read back what it left there;
 * others run a whole strike and read the hit points in the target's ledger. Chances are settled by
 * a scripted queue of rolls, which a test must fill in the order the rolls are drawn; an empty
 * queue afterwards shows that they were used.
 */
#include <gtest/gtest.h>

#include <vector>

#include "abilities/FaShuXiShouImpact.h"
#include "abilities/LianJiImpact.h"
#include "abilities/SheShouTwoAImpact.h"
#include "abilities/TuLongDefenseImpact.h"
#include "abilities/TuLongDefenseTwoImpact.h"
#include "abilities/TuLongImpact.h"
#include "tests/abilities/AbilityKindCases.h"

namespace varnos {
namespace {

using testing::Give;
using testing::GiveAs;
using testing::kFails;
using testing::kMarkBuff;

// Sample abilities of the damage modifiers.
enum : std::int32_t {
  kFaShuXiShou = 9118,       // physical, 50 %, heals 50 % of the hurt
  kSheShouTwoA = 9124,       // 30 % less per target struck this round
  kTuLong = 9127,            // +50 % on race 4
  kTuLongDefense = 9128,     // -100 % from race 4, at least 1
  kTuLongDefenseTwo = 9129,  // -40 % of fire damage, at least 1
  kLianJi = 9131,            // below 50 % hit points, 50 %: 2 extra turns; later turns 60 %
  kBuffTuLongTwo = 9134,     // 150 % on a target with a buff of type 9102
};
constexpr std::int32_t kOtherRace = 102;  // a sample model of race 5

class DamageModifierTest : public testing::KindTest {
 protected:
  // The slime has the race that kTuLong names and other does not, so the pair separates a race
  // bonus from a general one. With 100 attack, a loss of hit points reads directly as a
  // percentage.
  DamageModifierTest() {
    owner = Fighter(5, 5, {{P::MaxHp, 1000}, {P::PhysicalAttack, 100}}, AttackTargetCamp::partner);
    slime = Fighter(5, 6, {{P::MaxHp, 1000}, {P::PhysicalAttack, 100}});
    other = Fighter(6, 5, {{P::MaxHp, 1000}, {P::PhysicalAttack, 100}}, AttackTargetCamp::enemy,
                    kOtherRace);
  }
  // The impact edits the value in place through the reference, so the result is read from d. A
  // modifier only changes numbers and has nothing to play, hence the null node.
  static std::int32_t Recalculated(AbilityImpact* impact, LifeTarget* target, std::int32_t value,
                                   PropertyAtkType type = PropertyAtkType::Physical) {
    DamageValue d{type, false, value};
    EXPECT_EQ(impact->ReCalculateDamage(target, d), nullptr);
    return d.damageValue;
  }
  static std::int32_t Hurt(AbilityImpact* impact, LifeTarget* attacker, std::int32_t value,
                           PropertyAtkType type = PropertyAtkType::Physical) {
    DamageValue d{type, false, value};
    EXPECT_EQ(impact->OnHurt(attacker, d), nullptr);
    return d.damageValue;
  }

  Actor* owner = nullptr;
  Actor* slime = nullptr;
  Actor* other = nullptr;
};

TEST_F(DamageModifierTest, RaceAndElementModifiersOnBothSides) {
  AbilityImpact* tuLong = GiveAs<TuLongImpact>(owner, kTuLong);
  AbilityImpact* defense = GiveAs<TuLongDefenseImpact>(owner, kTuLongDefense);
  AbilityImpact* element = GiveAs<TuLongDefenseTwoImpact>(owner, kTuLongDefenseTwo);
  // A variant row under an id of its own; with 0 as the race the ability must match nobody, not
  // everybody.
  std::int32_t anyRace = variants.Make(kTuLong, [](auto&, auto& r) { r.intParam = 0; });
  AbilityImpact* noRace = Give(owner, anyRace);
  std::int32_t anyFoe = variants.Make(kTuLongDefense, [](auto&, auto& r) { r.intParam = 0; });
  AbilityImpact* noFoe = Give(owner, anyFoe);
  // A wall is no actor: no race at all.
  auto* wall = dynamic_cast<LifeTarget*>(map.Place(SceneObjType::Wall, 7, 7, 3, 1));
  ASSERT_TRUE(wall);

  struct Case {
    const char* what;
    std::int32_t got, want;
  };
  // Results below 1 are raised to 1: the full shield takes 100 down to 0, and 60 % of 1 would fall
  // short of 1 too.
  const Case cases[] = {
      {"the named race takes half again", Recalculated(tuLong, slime, 100), 150},
      {"another race takes the same", Recalculated(tuLong, other, 100), 100},
      {"a wall takes the same", Recalculated(tuLong, wall, 100), 100},
      {"race 0 never applies", Recalculated(noRace, slime, 100), 100},
      {"the named race hurts for the least", Hurt(defense, slime, 100), 1},
      {"another race hurts the same", Hurt(defense, other, 100), 100},
      {"race 0 never shields", Hurt(noFoe, slime, 100), 100},
      {"fire hurts 40 % less", Hurt(element, slime, 100, PropertyAtkType::Fire), 60},
      {"fire of 1 stays 1", Hurt(element, slime, 1, PropertyAtkType::Fire), 1},
      {"other elements hurt the same", Hurt(element, slime, 100), 100},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST_F(DamageModifierTest, ABuffOfAListedTypeOrASleepRaisesTheStrike) {
  AbilityImpact* marked = Give(owner, kBuffTuLongTwo);
  // A countParam of 1 makes the ability look for sleep instead of the buff, and an intParam of 0
  // makes it look for the buff on its owner instead of the target.
  std::int32_t sleepId = variants.Make(kBuffTuLongTwo, [](auto&, auto& r) { r.countParam = 1; });
  AbilityImpact* sleeping = Give(owner, sleepId);
  std::int32_t selfId = variants.Make(kBuffTuLongTwo, [](auto&, auto& r) { r.intParam = 0; });
  AbilityImpact* self = Give(owner, selfId);

  EXPECT_EQ(Recalculated(marked, slime, 100), 100);
  slime->AddBuff(nullptr, kMarkBuff);
  EXPECT_EQ(Recalculated(marked, slime, 100), 150);
  EXPECT_EQ(Recalculated(self, slime, 100), 100) << "the owner carries no mark";
  owner->AddBuff(nullptr, kMarkBuff);
  EXPECT_EQ(Recalculated(self, slime, 100), 150);
  // The slime already carries the mark, so an unchanged 100 shows that this form goes by sleep and
  // not by the buff.
  EXPECT_EQ(Recalculated(sleeping, slime, 100), 100);
  slime->tallyBook.set_isSleep(true);
  EXPECT_EQ(Recalculated(sleeping, slime, 100), 150);
}

TEST_F(DamageModifierTest, ExtraTurnsBelowTheThresholdAndWeakerLaterTurns) {
  auto* lianJi = GiveAs<LianJiImpact>(owner, kLianJi);
  // At or above half its hit points: no turns and no roll.
  owner->tallyBook.set_curHp(500);
  // A 0 would win the chance if it were drawn; finding it still queued shows that the threshold is
  // tested first. It has to be cleared, or the next call would draw it.
  rolls.Add({0});
  EXPECT_EQ(ImpactHooks::StartAttackCount(*owner), 0);
  EXPECT_EQ(rolls.rolls.size(), 1u);
  rolls.rolls.clear();
  // Below it: the roll decides.
  owner->tallyBook.set_curHp(499);
  rolls.Add({49, 50});
  EXPECT_EQ(ImpactHooks::StartAttackCount(*owner), 2);
  EXPECT_EQ(ImpactHooks::StartAttackCount(*owner), 0);
  EXPECT_TRUE(rolls.rolls.empty());

  owner->nowTurnCount = 1;
  EXPECT_EQ(Recalculated(lianJi, slime, 10), 10);
  owner->nowTurnCount = 2;
  EXPECT_EQ(Recalculated(lianJi, slime, 10), 6);
  EXPECT_EQ(Recalculated(lianJi, slime, 1), 1);
  // The 60 % is flat: a third turn gives 60 of 100, not 60 % of 60 %, which would be 36.
  owner->nowTurnCount = 3;
  EXPECT_EQ(Recalculated(lianJi, slime, 100), 60);
}

TEST_F(DamageModifierTest, PiercingShotsWeakenWithEveryTargetOfTheRound) {
  EXPECT_FALSE(owner->canBulletThrough);
  AbilityImpact* pierce = GiveAs<SheShouTwoAImpact>(owner, kSheShouTwoA);
  EXPECT_TRUE(owner->canBulletThrough);
  std::vector<Actor*> line;
  for (int y = 6; y <= 10; ++y) line.push_back(Fighter(4, y, {{P::MaxHp, 1000}}));
  std::vector<std::int32_t> dealt;
  for (Actor* target : line) {
    rolls.Add({kFails, kFails});
    Strike(owner, target);
    dealt.push_back(1000 - target->tallyBook.curHp());
  }
  // The number of targets already struck sets the cut: 0, 30, 60 and 90 % less. The fifth would
  // get 100 - 120 = -20, which is raised to 1.
  EXPECT_EQ(dealt, (std::vector<std::int32_t>{100, 70, 40, 10, 1}));
  // A new round counts from the first target again.
  ImpactHooks::EnterRound(*owner);
  rolls.Add({kFails, kFails});
  Strike(owner, slime);
  EXPECT_EQ(slime->tallyBook.curHp(), 900);
  owner->RemoveImpact(pierce->abilityInfo.get());
  EXPECT_FALSE(owner->canBulletThrough);
}

TEST_F(DamageModifierTest, TwoModifiersWorkOnWhatTheOneBeforeLeft) {
  Give(owner, kTuLong);
  Give(owner, kSheShouTwoA);
  rolls.Add({kFails, kFails, kFails, kFails});
  Strike(owner, slime);  // 150, then 100 %
  Strike(owner, other);  // another race: 100, then 70 %
  Actor* third = Fighter(4, 4, {{P::MaxHp, 1000}});
  rolls.Add({kFails, kFails});
  // The count advances on each strike, even on a target the race bonus skips. The third fighter
  // thus gets 100 * 1.5 = 150, then 40 % of that, 60, and is left with 940.
  Strike(owner, third);  // 150, then 40 %
  EXPECT_EQ(slime->tallyBook.curHp(), 850);
  EXPECT_EQ(other->tallyBook.curHp(), 930);
  EXPECT_EQ(third->tallyBook.curHp(), 940);
}

TEST_F(DamageModifierTest, AbsorbingAnElementHealsTheShareAndStillTakesTheLeast) {
  GiveAs<FaShuXiShouImpact>(slime, kFaShuXiShou);
  // Half full, so that the healing is not cut off at the maximum of 1000.
  slime->tallyBook.set_curHp(500);
  // The absorption's roll comes after the strike's own two.
  rolls.Add({kFails, kFails, 49});
  PerformNodePtr strike = Strike(owner, slime);
  // The strike's 100 heals 50 % of itself, and the hurt left over is the least of 1: 500 + 50 - 1
  // = 549.
  EXPECT_EQ(slime->tallyBook.curHp(), 500 + 50 - 1);
  EXPECT_GE(testing::CountNodes(strike.get(), "HeadTextNode"), 2) << "the healing and the 1";
  // A failed roll: the whole strike.
  rolls.Add({kFails, kFails, 50});
  Strike(owner, slime);
  EXPECT_EQ(slime->tallyBook.curHp(), 449);
  // Another element is not absorbed and draws no roll.
  rolls.Add({kFails, kFails});
  Strike(owner, slime, PropertyAtkType::Fire);
  EXPECT_TRUE(rolls.rolls.empty());
  EXPECT_LT(slime->tallyBook.curHp(), 449);
}

}  // namespace
}  // namespace varnos
