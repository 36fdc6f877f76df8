#include <gtest/gtest.h>

#include "abilities/AttackAddPropertyImpact.h"
#include "abilities/BuffTuLongDefenseImpact.h"
#include "abilities/BuffTuLongImpact.h"
#include "abilities/BuffTuLongThreeImpact.h"
#include "abilities/KuangNuTwoImpact.h"
#include "abilities/WangZiFourAImpact.h"
#include "tests/abilities/AbilityKindCases.h"

namespace varnos {
namespace {

using testing::Give;
using testing::GiveAs;
using testing::kFails;
using testing::kMarkBuff;

// Sample abilities of the conditional attributes.
enum : std::int32_t {
  kAttackAddProperty = 9102,  // 50 %: the negated row (PhysicalAttack -50) for the strike
  kWangZiFourA = 9104,        // +30 PhysicalAttack on a target at or below 30 %
  kBuffTuLong = 9133,         // +30 PhysicalAttack on a target with a buff of type 9102
  kBuffTuLongThree = 9135,    // +30 PhysicalAttack for a round begun with a buff of type 9102
  kBuffTuLongDefense = 9136,  // +40 PhysicalDefense against an attacker with such a buff
  kKuangNuTwo = 9158,         // +30 PhysicalAttack per 10 % of hit points lost
};

class ConditionalAttributeTest : public testing::KindTest {
 protected:
  ConditionalAttributeTest() {
    owner = Fighter(5, 5, {{P::MaxHp, 1000}, {P::PhysicalAttack, 100}}, AttackTargetCamp::partner);
    target = Fighter(5, 6, {{P::MaxHp, 1000}, {P::PhysicalAttack, 100}});
  }
  // The damage of one strike of the attacker on the victim (no dodge, no critical), with the
  // abilities' rolls after the strike's own.
  std::int32_t Dealt(Actor* attacker, Actor* victim,
                     std::initializer_list<std::uint32_t> abilityRolls = {}) {
    const std::int32_t before = victim->tallyBook.curHp();
    rolls.Add({kFails});
    rolls.Add(abilityRolls);
    rolls.Add({kFails});
    Strike(attacker, victim);
    return before - victim->tallyBook.curHp();
  }
  std::int32_t Attack(const AbilityImpact* impact) const {
    return impact->GetProperty(PropertyType::PhysicalAttack);
  }

  Actor* owner = nullptr;
  Actor* target = nullptr;
};

TEST_F(ConditionalAttributeTest, AChanceOfTheNegatedRowForOneStrike) {
  AbilityImpact* impact = GiveAs<AttackAddPropertyImpact>(owner, kAttackAddProperty);
  // The hit's roll comes between the dodge and the critical rolls.
  EXPECT_EQ(Dealt(owner, target, {49}), 150);
  EXPECT_EQ(Attack(impact), 0) << "cleared at the end of the strike";
  EXPECT_EQ(Dealt(owner, target, {50}), 100);
  // A dodged strike never reaches the hit.
  static_cast<testing::TestInfo&>(*target->actorInfo).SetBase(P::Dodge, 10000);
  target->ResetTallyBook();
  rolls.Add({0});
  Strike(owner, target);
  EXPECT_TRUE(rolls.rolls.empty());
  EXPECT_EQ(Attack(impact), 0);
}

TEST_F(ConditionalAttributeTest, ATargetsShareOfHitPointsDecidesTheBonus) {
  AbilityImpact* atOrBelow = GiveAs<WangZiFourAImpact>(owner, kWangZiFourA);
  std::int32_t above = variants.Make(kWangZiFourA, [](auto&, auto& r) { r.intParam = 1; });
  AbilityImpact* atOrAbove = Give(owner, above);
  struct Case {
    AbilityImpact* impact;
    std::int32_t hp;
    std::int32_t want;
  };
  const Case cases[] = {
      {atOrBelow, 300, 30}, {atOrBelow, 310, 0}, {atOrBelow, 0, 30},
      {atOrAbove, 300, 30}, {atOrAbove, 290, 0}, {atOrAbove, 1000, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.impact == atOrAbove) + " at " + std::to_string(c.hp));
    target->tallyBook.set_curHp(c.hp);
    c.impact->OnHitTarget(target);
    EXPECT_EQ(Attack(c.impact), c.want);
    c.impact->OnEndHitTarget(target, {});
    EXPECT_EQ(Attack(c.impact), 0);
  }
  // Within a strike the bonus counts in the damage.
  Actor* striker = Fighter(1, 1, {{P::MaxHp, 1000}, {P::PhysicalAttack, 100}});
  Give(striker, kWangZiFourA);
  target->tallyBook.set_curHp(300);
  EXPECT_EQ(Dealt(striker, target), 130);
  EXPECT_EQ(Dealt(striker, target), 130);
  target->tallyBook.set_curHp(1000);
  EXPECT_EQ(Dealt(striker, target), 100);
}

TEST_F(ConditionalAttributeTest, ABuffOrASleepOfTheSubjectForOneStrike) {
  AbilityImpact* marked = GiveAs<BuffTuLongImpact>(owner, kBuffTuLong);
  EXPECT_EQ(Dealt(owner, target), 100);
  target->AddBuff(nullptr, kMarkBuff);
  EXPECT_EQ(Dealt(owner, target), 130);
  EXPECT_EQ(Attack(marked), 0);

  // A wall is no actor: the set is cleared.
  auto* wall = dynamic_cast<LifeTarget*>(map.Place(SceneObjType::Wall, 9, 9, 3, 1));
  ASSERT_TRUE(wall);
  struct Case {
    std::int32_t subject, mode;
    bool targetSleeps, ownerMarked;
    std::int32_t want;
  };
  const Case cases[] = {
      {1, 1, true, false, 30},  // a sleeping target
      {1, 1, false, false, 0},  // an awake one
      {0, 0, false, true, 30},  // the owner's own mark
      {0, 0, false, false, 0},  // the owner unmarked
      {1, 2, true, false, 0},   // a mode of its own never counts
  };
  int row = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(row);
    std::int32_t id = variants.Make(kBuffTuLong, [&](auto&, auto& r) {
      r.intParam = c.subject;
      r.countParam = c.mode;
    });
    Actor* a = Fighter(1, row, {{P::MaxHp, 100}});
    Actor* t = Fighter(2, row++, {{P::MaxHp, 100}});
    AbilityImpact* impact = Give(a, id);
    t->tallyBook.set_isSleep(c.targetSleeps);
    if (c.ownerMarked) a->AddBuff(nullptr, kMarkBuff);
    impact->OnHitTarget(t);
    EXPECT_EQ(Attack(impact), c.want);
    impact->OnHitTarget(wall);
    EXPECT_EQ(Attack(impact), 0);
  }
}

TEST_F(ConditionalAttributeTest, ARoundBegunWithAListedBuffKeepsTheBonusToTheNextStart) {
  AbilityImpact* impact = GiveAs<BuffTuLongThreeImpact>(owner, kBuffTuLongThree);
  ImpactHooks::EnterRound(*owner);
  EXPECT_EQ(Attack(impact), 0);
  owner->AddBuff(nullptr, kMarkBuff);
  EXPECT_EQ(Attack(impact), 0) << "only a round start looks";
  ImpactHooks::EnterRound(*owner);
  EXPECT_EQ(Attack(impact), 30);
  owner->RemoveBuff(kMarkBuff);
  EXPECT_EQ(Dealt(owner, target), 130) << "it holds through the round";
  ImpactHooks::EnterRound(*owner);
  EXPECT_EQ(Attack(impact), 0);
}

TEST_F(ConditionalAttributeTest, ADefenceAgainstMarkedAttackersCountsInTheDamageTaken) {
  AbilityImpact* guard = GiveAs<BuffTuLongDefenseImpact>(owner, kBuffTuLongDefense);
  EXPECT_EQ(Dealt(target, owner), 100);
  target->AddBuff(nullptr, kMarkBuff);
  // The mark lowers the attacker's attack by 50, the guard adds 40 defence.
  EXPECT_EQ(Dealt(target, owner), 10);
  EXPECT_EQ(guard->GetProperty(PropertyType::PhysicalDefense), 0) << "cleared once hurt";
  // Struck by no actor: no bonus.
  guard->OnStartHurt(dynamic_cast<LifeTarget*>(map.Place(SceneObjType::Wall, 9, 9, 3, 1)));
  EXPECT_EQ(guard->GetProperty(PropertyType::PhysicalDefense), 0);
  guard->OnStartHurt(nullptr);
  EXPECT_EQ(guard->GetProperty(PropertyType::PhysicalDefense), 0);
  guard->OnStartHurt(target);
  EXPECT_EQ(guard->GetProperty(PropertyType::PhysicalDefense), 40);
}

TEST_F(ConditionalAttributeTest, EveryBegunStepOfLostHitPointsAddsTheRow) {
  AbilityImpact* rage = GiveAs<KuangNuTwoImpact>(owner, kKuangNuTwo);
  std::int32_t flat = variants.Make(kKuangNuTwo, [](auto&, auto& r) { r.rateParam = 0; });
  AbilityImpact* noStep = Give(owner, flat);
  struct Case {
    AbilityImpact* impact;
    std::int32_t hp, want;
  };
  const Case cases[] = {
      {rage, 750, 90},   // 250 lost over steps of 100: 2.5, rounded up
      {rage, 1000, 0},   // nothing lost
      {rage, 999, 30},   // a quotient below 1 counts as one step
      {rage, 0, 300},    // all of it
      {noStep, 500, 0},  // a step of 0 gives nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hp);
    owner->tallyBook.set_curHp(c.hp);
    c.impact->OnEnterRound();
    EXPECT_EQ(Attack(c.impact), c.want);
  }
}

}  // namespace
}  // namespace varnos
