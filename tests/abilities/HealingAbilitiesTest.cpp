#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/abilities/CombatKindsFixture.h"

namespace varnos::testing {
namespace {

using T = AbilityType;

// The owner, a mob of 1000 hit points at (5, 9), beside another mob at (5, 10); the hero stands
// at (4, 8).
class HealingAbilitiesTest : public CombatKindsTest {
 protected:
  HealingAbilitiesTest() {
    owner = Enemy(5, 9);
    other = Enemy(5, 10);
  }
  // Gives the owner only that ability, at that many hit points.
  void Only(T type, std::int32_t hp) {
    owner->abilityImpacts.clear();
    ASSERT_NE(Give(owner, type), nullptr);
    Ledger(owner, hp);
  }

  Mob* owner = nullptr;
  Mob* other = nullptr;
};

TEST_F(HealingAbilitiesTest, SelfHealsComeAtTheirMomentsWithOneRollBelowTheChance) {
  struct Case {
    T type;
    std::int32_t hp;
    std::uint32_t roll;
    std::int32_t after;
  };
  const Case cases[] = {
      // 20 + 10 % of 1000, as a flat part; chance 50.
      {T::WangZiTwoB, 400, 49, 520},
      {T::WangZiTwoB, 400, 50, 400},
      // 10 % and 5, on a dodge.
      {T::NvJianFourB, 400, 49, 505},
      {T::NvJianFourB, 400, 50, 400},
      // At 30 % or below: 20 % and 5; chance 60.
      {T::KongZhiFourA, 300, 59, 505},
      {T::KongZhiFourA, 300, 60, 300},
      // 10 % at the end of an attack on a monster.
      {T::ShengMingTouQuTwo, 400, 49, 500},
      {T::ShengMingTouQuTwo, 400, 50, 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::EnumName(c.type) + " roll " + std::to_string(c.roll));
    Only(c.type, c.hp);
    Ledger(other, 1000);
    switch (c.type) {
      case T::WangZiTwoB:
        Strike(owner, other, {}, {c.roll});
        break;
      case T::NvJianFourB:
        rolls.Add({c.roll});
        owner->PerformDodge(other);
        break;
      case T::KongZhiFourA:
        rolls.Add({c.roll});
        ImpactHooks::EnterRound(*owner);
        break;
      default:
        rolls.Add({c.roll});
        ImpactHooks::EndAttack(*owner, other);
        break;
    }
    EXPECT_EQ(owner->tallyBook.curHp(), c.after);
    EXPECT_TRUE(rolls.rolls.empty());
    rolls.rolls.clear();
  }
}

TEST_F(HealingAbilitiesTest, TheConditionsBeforeTheRollDecideWhetherItIsMade) {
  // At 31 % the low-health heal neither heals nor rolls.
  Only(T::KongZhiFourA, 310);
  rolls.Add({0});
  EXPECT_EQ(ImpactHooks::EnterRound(*owner), nullptr);
  EXPECT_EQ(rolls.rolls.size(), 1u);
  rolls.rolls.clear();

  // The end of an attack on the hero, who is no monster: the roll is made, no heal follows.
  Only(T::ShengMingTouQuTwo, 400);
  rolls.Add({0});
  EXPECT_EQ(ImpactHooks::EndAttack(*owner, hero()), nullptr);
  EXPECT_TRUE(rolls.rolls.empty());
  EXPECT_EQ(owner->tallyBook.curHp(), 400);
}

TEST_F(HealingAbilitiesTest, BelowItsThresholdTheOwnerHoldsTheBuffAndHealsAfterEachAttack) {
  // The threshold is half of 1000; exactly at it counts as not below.
  struct Case {
    std::int32_t hp;
    const char* roundNode;
    std::int32_t afterAttack;
  };
  const Case cases[] = {{499, "AddBuffNode", 599}, {500, "RemoveBuffNode", 500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hp);
    Only(T::HpTouQu, c.hp);
    PerformNodePtr start = ImpactHooks::EnterRound(*owner);
    EXPECT_EQ(Count(start.get(), c.roundNode), 1);
    EXPECT_EQ(owner->tallyBook.GetBuffOverlay(kRage) > 0, c.hp < 500);
    ImpactHooks::EndAttack(*owner, other);
    EXPECT_EQ(owner->tallyBook.curHp(), c.afterAttack);
  }
}

TEST_F(HealingAbilitiesTest, AStrikeOfAnyOwnerHealsTheHeroWhileItLives) {
  Only(T::AttackAddHp, 400);
  Ledger(hero(), 500);
  Strike(owner, other, {}, {0});
  EXPECT_EQ(hero()->tallyBook.curHp(), 560);  // 5 % of 1000 and 10
  EXPECT_EQ(owner->tallyBook.curHp(), 400);
  // A hero dead in its ledger is not healed; the roll was made first.
  hero()->tallyBook.set_curHp(0);
  Strike(owner, other, {}, {0});
  EXPECT_EQ(hero()->tallyBook.curHp(), 0);
  EXPECT_TRUE(rolls.rolls.empty());
}

TEST_F(HealingAbilitiesTest, TheNeighbourHealsRollOnEveryStrikeButComeOnlyForANegativeValue) {
  Mob* ally = Enemy(6, 9);
  ASSERT_NE(ally, nullptr);
  struct Case {
    T type;
    bool owners;  // the owner's camp healed, else the hero's
  };
  for (const Case& c : {Case{T::KongZhiTwoA, true}, Case{T::KongZhiTwoB, false}}) {
    SCOPED_TRACE(engine::EnumName(c.type));
    Only(c.type, 400);
    Ledger(ally, 400);
    Ledger(hero(), 400);
    // A strike passes at least 1: the roll is made, nobody is healed.
    Strike(owner, other, {}, {0});
    EXPECT_TRUE(rolls.rolls.empty());
    EXPECT_EQ(owner->tallyBook.curHp(), 400);
    EXPECT_EQ(hero()->tallyBook.curHp(), 400);

    // The given form, called with a value below 0: 10 % and 10 for each living actor of the
    // camps within one cell of the owner.
    DamageValue negative;
    negative.damageValue = -1;
    rolls.Add({0});
    PerformNodePtr heal = owner->abilityImpacts.back()->OnEndHitTarget(other, negative);
    ASSERT_NE(heal, nullptr);
    EXPECT_EQ(owner->tallyBook.curHp(), c.owners ? 510 : 400);
    EXPECT_EQ(ally->tallyBook.curHp(), c.owners ? 510 : 400);
    EXPECT_EQ(hero()->tallyBook.curHp(), c.owners ? 400 : 510);
  }
}

TEST_F(HealingAbilitiesTest, AStrikeOnTheHeroAsksTheServerToDrainItsPartnersMana) {
  Connect();
  Only(T::SpGongji, 400);
  // On a monster nothing is sent, nor on the hero when the roll fails.
  Strike(owner, other, {0}, {});
  Strike(owner, hero(), {50}, {});
  Strike(owner, hero(), {0}, {});
  EXPECT_TRUE(rolls.rolls.empty());
  // Requests arrive in order: once the drain is in, any earlier one would be too.
  std::vector<std::string> drains;
  ASSERT_TRUE(PumpUntil([&] {
    drains.clear();
    for (const std::string& line : Sent(0))
      if (line.starts_with("cAbilityHurtMp")) drains.push_back(line);
    return !drains.empty();
  }));
  EXPECT_EQ(drains, std::vector<std::string>{"cAbilityHurtMp 1001 20"});
}

}  // namespace
}  // namespace varnos::testing
