/*
 * Checks abilities that answer a combat moment with a buff, a heal or a loss of hit points. The
 * tests give an actor a sample ability, or a variant with edited parameters, queue the exact
 * rolls, and trigger it through a full strike, a round or item hook, or a direct hook call. Hooks
 * return nodes, and buffs are looked for after those nodes have been played. A roll left in the
 * queue shows that no chance was drawn, so several cases count what remains.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "abilities/AddBuffImpact.h"
#include "abilities/AttackAddBuffImpact.h"
#include "abilities/BuffImpact.h"
#include "abilities/HurtAddBuffImpact.h"
#include "abilities/KuangNuImpact.h"
#include "abilities/UseItemBuffImpact.h"
#include "abilities/WangZiFourBImpact.h"
#include "abilities/ZhongShangImpact.h"
#include "data/tables/ItemRows.h"
#include "tests/abilities/AbilityKindCases.h"
#include "tests/abilities/RecordingImpacts.h"

namespace varnos {
namespace {

using testing::CountNodes;
using testing::Give;
using testing::GiveAs;
using testing::kFails;
using testing::kHoldBuff;
using testing::kMarkBuff;
using testing::kSucceeds;
using testing::kWoundBuff;
using testing::Play;

// Sample abilities of the triggered buffs.
enum : std::int32_t {
  kWangZiFourB = 9105,    // at or below 50 %: buff 9104 and 150 % size at each round end
  kAttackAddBuff = 9110,  // 30 %: the mark on the struck actor
  kHurtAddBuff = 9112,    // 50 %: the mark on the attacker
  kAddBuff = 9139,        // fire hurt, 50 %: the mark on the attacker
  kUseItemBuff = 9142,    // 50 %: the mark on the owner when an item costs mana
  kZhongShang = 9144,     // 50 %: a wound from a critical strike
  kKuangNu = 9157,        // a hurt of 20 % of the maximum: the mark on the owner
};

// The cells matter: Mark names a maker by position, so owner reads as "5,5" and other as "5,6" in
// the expected strings. The wall is a LifeTarget but no Actor, for the cases where the other side
// can neither carry a buff nor be credited with one.
class TriggeredBuffTest : public testing::KindTest {
 protected:
  TriggeredBuffTest() {
    owner = Fighter(5, 5, {{P::MaxHp, 1000}, {P::PhysicalAttack, 100}}, AttackTargetCamp::partner);
    other = Fighter(5, 6, {{P::MaxHp, 1000}, {P::PhysicalAttack, 100}});
    wall = dynamic_cast<LifeTarget*>(map.Place(SceneObjType::Wall, 9, 9, 3, 1));
  }
  // The maker of the mark the actor carries, or "none" / "no mark".
  static std::string Mark(Actor* a) {
    BuffImpact* mark = a->FindBuffImpact(kMarkBuff);
    if (!mark) return "no mark";
    // A buff can be present without a maker; that reads "mark of none" and is a different result
    // from "no mark".
    Actor* maker = mark->releaseActor.get();
    return maker ? "mark of " + std::to_string(maker->xPos()) + "," + std::to_string(maker->yPos())
                 : "mark of none";
  }

  Actor* owner = nullptr;
  Actor* other = nullptr;
  LifeTarget* wall = nullptr;
};

TEST_F(TriggeredBuffTest, TheGeneralTriggerActsOnlyAtTheMomentItNames) {
  using Call = std::function<PerformNodePtr(AbilityImpact&, Actor*)>;
  // The index in this list is the value of roundParam that names the moment, so the order is
  // fixed: 0 is a move, 2 a fire hurt, 7 a kill.
  const Call moments[] = {
      [](AbilityImpact& i, Actor*) { return i.OnMove(); },
      [](AbilityImpact& i, Actor* o) { return i.OnEndHitTarget(o, {}); },
      [](AbilityImpact& i, Actor* o) {
        DamageValue fire{PropertyAtkType::Fire, false, 10};
        return i.OnHurt(o, fire);
      },
      [](AbilityImpact& i, Actor* o) { return i.OnCritical(o, {}); },
      [](AbilityImpact& i, Actor* o) { return i.OnDeCritical(o, {}); },
      [](AbilityImpact& i, Actor* o) { return i.OnDodge(o); },
      [](AbilityImpact& i, Actor* o) { return i.OnDeDodge(o); },
      [](AbilityImpact& i, Actor* o) { return i.OnKill(o); },
  };
  for (int named = 0; named < 8; ++named) {
    // The edit receives the ability row and its rank row. Only roundParam changes, so the sample's
    // 50 % chance and fire element stay.
    std::int32_t id = variants.Make(kAddBuff, [&](auto&, auto& r) { r.roundParam = named; });
    AbilityImpact* impact = GiveAs<AddBuffImpact>(owner, id);
    for (int moment = 0; moment < 8; ++moment) {
      SCOPED_TRACE(std::to_string(named) + " at " + std::to_string(moment));
      // A succeeding roll is queued even where nothing should happen, so a null result away from
      // the named moment cannot be put down to a failed chance.
      rolls.Add({kSucceeds});
      PerformNodePtr node = moments[moment](*impact, other);
      if (moment != named) {
        EXPECT_EQ(node, nullptr);
        EXPECT_EQ(rolls.rolls.size(), 1u) << "no roll away from its moment";
        rolls.rolls.clear();
        continue;
      }
      EXPECT_TRUE(rolls.rolls.empty());
      // A move has no other party to give the buff to.
      EXPECT_EQ(node != nullptr, named != 0);
      Play(node);
      EXPECT_EQ(Mark(other), named != 0 ? "mark of 5,5" : "no mark");
      // A mark left over would let the next named moment pass without giving one.
      other->RemoveBuff(kMarkBuff);
    }
    owner->RemoveImpact(impact->abilityInfo.get());
  }
  // A hurt of another element is no moment for it, and draws no roll.
  AbilityImpact* impact = Give(owner, kAddBuff);
  DamageValue physical{PropertyAtkType::Physical, false, 10};
  rolls.Add({kSucceeds});
  EXPECT_EQ(impact->OnHurt(other, physical), nullptr);
  EXPECT_EQ(rolls.rolls.size(), 1u);
}

TEST_F(TriggeredBuffTest, TheGeneralTriggersEffects) {
  struct Case {
    const char* what;
    // effect goes into countParam: 0 changes the owner's hit points, 1 gives the owner the buff, 2
    // gives it to the party. For effect 0, intParam 0 takes and 1 restores rateParam percent of
    // the maximum: 10 % of 1000 is 100, so 1000 becomes 900 and 500 becomes 600.
    std::int32_t effect, intParam, rateParam;
    LifeTarget* party;
    // A roll succeeds when it is below the chance: at 50 %, 49 passes and 50 fails.
    std::uint32_t roll;
    std::int32_t hpBefore, hpAfter;
    std::string ownerMark, partyMark;
  };
  const Case cases[] = {
      {"a tenth of the maximum lost", 0, 0, 10, other, 49, 1000, 900, "no mark", "no mark"},
      {"a tenth of the maximum healed", 0, 1, 10, other, 49, 500, 600, "no mark", "no mark"},
      {"the owner's buff, credited to the party", 1, 0, 0, other, 49, 1000, 1000, "mark of 5,6",
       "no mark"},
      {"the owner's buff without a party", 1, 0, 0, wall, 49, 1000, 1000, "mark of none",
       "no mark"},
      {"the party's buff", 2, 0, 0, other, 49, 1000, 1000, "no mark", "mark of 5,5"},
      {"no party that is an actor", 2, 0, 0, wall, 49, 1000, 1000, "no mark", "no mark"},
      {"a failed roll", 0, 0, 10, other, 50, 1000, 1000, "no mark", "no mark"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::int32_t id = variants.Make(kAddBuff, [&](auto&, auto& r) {
      // Moment 1 is the end of a landed hit, matching the direct OnEndHitTarget call below; with
      // another value the ability would not answer.
      r.roundParam = 1;
      r.countParam = c.effect;
      r.intParam = c.intParam;
      r.rateParam = c.rateParam;
    });
    AbilityImpact* impact = Give(owner, id);
    owner->tallyBook.set_curHp(c.hpBefore);
    rolls.Add({c.roll});
    Play(impact->OnEndHitTarget(c.party, {}));
    EXPECT_EQ(owner->tallyBook.curHp(), c.hpAfter);
    EXPECT_EQ(Mark(owner), c.ownerMark);
    EXPECT_EQ(Mark(other), c.partyMark);
    owner->RemoveBuff(kMarkBuff);
    other->RemoveBuff(kMarkBuff);
    owner->RemoveImpact(impact->abilityInfo.get());
  }
}

TEST_F(TriggeredBuffTest, AStrikeThatLandsMarksWithTheAbilitysChance) {
  struct Case {
    const char* what;
    // receiver goes into intParam: 0 marks the struck actor, 1 the owner, 2 nobody. With receiver
    // 0, a releaseTarget of 0 turns the mark back on the owner.
    std::int32_t receiver, releaseTarget;
    std::uint32_t roll;
    std::string ownerMark, targetMark;
  };
  const Case cases[] = {
      {"the target", 0, 1, 29, "no mark", "mark of 5,5"},
      {"a failed roll", 0, 1, 30, "no mark", "no mark"},
      {"to the maker instead", 0, 0, 29, "mark of 5,5", "no mark"},
      {"the owner, credited to the target", 1, 1, 29, "mark of 5,6", "no mark"},
      {"nobody", 2, 1, 29, "no mark", "no mark"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::int32_t id = variants.Make(kAttackAddBuff, [&](auto& a, auto& r) {
      r.intParam = c.receiver;
      a.releaseTarget = c.releaseTarget;
    });
    AbilityImpact* impact = GiveAs<AttackAddBuffImpact>(owner, id);
    // The strike draws two rolls of its own first, the second for the critical hit; the third is
    // the ability's. At 30 %, 29 passes and 30 fails.
    rolls.Add({kFails, kFails, c.roll});
    Play(Strike(owner, other));
    // Holds for the receiver that names nobody too: its roll is used up although no mark follows.
    EXPECT_TRUE(rolls.rolls.empty());
    EXPECT_EQ(Mark(owner), c.ownerMark);
    EXPECT_EQ(Mark(other), c.targetMark);
    owner->RemoveBuff(kMarkBuff);
    other->RemoveBuff(kMarkBuff);
    owner->RemoveImpact(impact->abilityInfo.get());
  }
}

TEST_F(TriggeredBuffTest, BeingHurtByAnActorHealsOrMarks) {
  struct Case {
    const char* what;
    // Goes into countParam: 0 heals the owner, 1 marks the owner with the attacker as maker, 2
    // marks the attacker.
    std::int32_t effect;
    std::uint32_t roll;
    std::int32_t hpAfter;
    std::string ownerMark, attackerMark;
  };
  // 100 damage from 500; healing is 10 % and 5.
  const Case cases[] = {
      {"the attacker marked", 2, 49, 400, "no mark", "mark of 5,5"},
      {"a failed roll", 2, 50, 400, "no mark", "no mark"},
      {"the owner healed", 0, 49, 505, "no mark", "no mark"},
      {"the owner marked by the attacker", 1, 49, 400, "mark of 5,6", "no mark"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::int32_t id = variants.Make(kHurtAddBuff, [&](auto&, auto& r) {
      r.countParam = c.effect;
      r.rateParam = 10;
      r.intParam = 5;
    });
    AbilityImpact* impact = GiveAs<HurtAddBuffImpact>(owner, id);
    owner->tallyBook.set_curHp(500);
    rolls.Add({kFails, kFails, c.roll});
    PerformNodePtr strike = Strike(other, owner);
    // Checked before the nodes play, because damage and healing are booked while the strike is
    // worked out. The healed case is 500 - 100 + 100 + 5 = 505, where the second 100 is 10 % of
    // the maximum.
    EXPECT_EQ(owner->tallyBook.curHp(), c.hpAfter);
    Play(strike);
    EXPECT_EQ(Mark(owner), c.ownerMark);
    EXPECT_EQ(Mark(other), c.attackerMark);
    owner->RemoveBuff(kMarkBuff);
    other->RemoveBuff(kMarkBuff);
    // Hurt by no actor: nothing and no roll.
    DamageValue d{PropertyAtkType::Physical, false, 10};
    rolls.Add({kSucceeds});
    EXPECT_EQ(impact->OnHurt(wall, d), nullptr);
    EXPECT_EQ(rolls.rolls.size(), 1u);
    // The unused roll has to go, or the next case's strike would take it as its first.
    rolls.rolls.clear();
    owner->RemoveImpact(impact->abilityInfo.get());
  }
}

TEST_F(TriggeredBuffTest, ACriticalStrikeWoundsWithItsDamage) {
  // The fixture's fighters have no critical properties set, so this test makes a striker whose
  // critical hit the second roll can decide.
  Actor* striker = Fighter(
      2, 2,
      {{P::MaxHp, 1000}, {P::PhysicalAttack, 100}, {P::Critical, 5000}, {P::CriticalDamage, 5000}});
  GiveAs<ZhongShangImpact>(striker, kZhongShang);
  // Not critical: no roll for the wound.
  rolls.Add({kFails, kFails, kSucceeds});
  Play(Strike(striker, other));
  EXPECT_EQ(rolls.rolls.size(), 1u);
  rolls.rolls.clear();
  EXPECT_FALSE(other->HasBuff(kWoundBuff));
  // Critical, failed roll.
  rolls.Add({kFails, kSucceeds, 50});
  Play(Strike(striker, other));
  EXPECT_FALSE(other->HasBuff(kWoundBuff));
  // Critical, the wound carries the critical damage.
  rolls.Add({kFails, kSucceeds, 49});
  Play(Strike(striker, other));
  BuffImpact* wound = other->FindBuffImpact(kWoundBuff);
  ASSERT_TRUE(wound);
  // 100 attack with 5000 critical damage comes to 150, and the wound keeps that number as its
  // parameter.
  EXPECT_EQ(wound->curIntParam(), 150);
  EXPECT_EQ(wound->releaseActor.get(), striker);
  // A critical strike on a wall wounds nothing; the roll is still made.
  AbilityImpact* impact = striker->abilityImpacts.back().get();
  rolls.Add({kSucceeds});
  // The chance is drawn before the target is looked at, unlike in the hurt trigger, which turns a
  // wall away without a roll.
  EXPECT_EQ(impact->OnCritical(wall, {}), nullptr);
  EXPECT_TRUE(rolls.rolls.empty());
}

TEST_F(TriggeredBuffTest, AHeavyHurtAsTheEarlierHooksLeftItEnrages) {
  testing::HookLog log;
  // Added before the enraging ability, so that its delta is already in the damage the later one
  // judges.
  testing::RecordingAbility& before = testing::AddRecordingAbility(*owner, log, "before");
  GiveAs<KuangNuImpact>(owner, kKuangNu);
  struct Case {
    // With a limit of 200, 150 plus 50 enrages although the attack alone falls short, and 250 less
    // 51 does not although the attack alone would be enough.
    std::int32_t attack, delta;
    bool enraged;
  };
  // A fifth of the 1000 maximum is the least.
  const Case cases[] = {{200, 0, true}, {199, 0, false}, {150, 50, true}, {250, -51, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attack + c.delta);
    static_cast<testing::TestInfo&>(*other->actorInfo).SetBase(P::PhysicalAttack, c.attack);
    other->ResetTallyBook();
    // Refilled so that the hurts of the cases do not add up.
    owner->tallyBook.set_curHp(1000);
    before.delta = c.delta;
    // These are the strike's own two rolls; the ability goes by the size of the hurt.
    rolls.Add({kFails, kFails});
    Play(Strike(other, owner));
    EXPECT_EQ(owner->HasBuff(kMarkBuff), c.enraged);
    EXPECT_EQ(Mark(owner), c.enraged ? "mark of none" : "no mark");
    owner->RemoveBuff(kMarkBuff);
  }
}

TEST_F(TriggeredBuffTest, AnItemThatCostsManaMayGiveTheBuff) {
  GiveAs<UseItemBuffImpact>(owner, kUseItemBuff);
  BagItemData potion;
  potion.costMp = 10;
  BagItemData free;
  // Fails at 50 % and is used up; had it stayed queued, the count below would be 2.
  rolls.Add({50});
  EXPECT_EQ(ImpactHooks::UseItem(*owner, potion), nullptr);
  rolls.Add({kSucceeds});
  EXPECT_EQ(ImpactHooks::UseItem(*owner, free), nullptr);
  EXPECT_EQ(rolls.rolls.size(), 1u) << "no roll for an item without mana";
  rolls.rolls.clear();
  rolls.Add({49});
  Play(ImpactHooks::UseItem(*owner, potion));
  EXPECT_EQ(Mark(owner), "mark of none");
}

TEST_F(TriggeredBuffTest, ARoundEndGivesOrTakesTheBuffByTheShownHitPoints) {
  ActorCanvas* model = map.GiveModel(owner);
  GiveAs<WangZiFourBImpact>(owner, kWangZiFourB);
  owner->set_hp(500);  // at 50 %: it holds
  PerformNodePtr first = ImpactHooks::ExitRound(*owner);
  EXPECT_EQ(CountNodes(first.get(), "AddBuffNode"), 1);
  EXPECT_EQ(CountNodes(first.get(), "ScaleChangeNode"), 1);
  Play(first);
  // Stepping gives the size change time to finish before the scale is read.
  map.Step(30);
  EXPECT_TRUE(owner->HasBuff(kHoldBuff));
  EXPECT_FLOAT_EQ(model->scale(), 1.5f);
  // The ledger does not count: only the shown hit points.
  owner->tallyBook.set_curHp(1000);
  PerformNodePtr again = ImpactHooks::ExitRound(*owner);
  EXPECT_EQ(CountNodes(again.get(), "AddBuffNode"), 1) << "given again while it holds";
  Play(again);
  // Giving the buff a second time leaves one instance on the owner, not two.
  EXPECT_EQ(std::count_if(owner->buffImpacts.begin(), owner->buffImpacts.end(),
                          [](const auto& b) { return b->buffID() == kHoldBuff; }),
            1);
  // One point over the limit is 50.1 % and must end the effect; a percentage cut to a whole number
  // would still read 50 and keep it.
  owner->set_hp(501);
  PerformNodePtr back = ImpactHooks::ExitRound(*owner);
  EXPECT_EQ(CountNodes(back.get(), "RemoveBuffNode"), 1);
  Play(back);
  map.Step(30);
  EXPECT_FALSE(owner->HasBuff(kHoldBuff));
  EXPECT_FLOAT_EQ(model->scale(), 1.0f);

  // At or above, without a change of size.
  std::int32_t above = variants.Make(kWangZiFourB, [](auto&, auto& r) {
    // 1 in intParam turns the comparison round, and 0 in roundParam leaves the size alone, which
    // is why no ScaleChangeNode is expected below.
    r.intParam = 1;
    r.roundParam = 0;
  });
  Actor* tall = Fighter(7, 7, {{P::MaxHp, 1000}});
  GiveAs<WangZiFourBImpact>(tall, above);
  tall->set_hp(499);
  PerformNodePtr low = ImpactHooks::ExitRound(*tall);
  // The removal is planned although this fighter was not given the buff before, so the node does
  // not depend on the buff being there.
  EXPECT_EQ(CountNodes(low.get(), "RemoveBuffNode"), 1);
  EXPECT_EQ(CountNodes(low.get(), "ScaleChangeNode"), 0);
  // Exactly half satisfies both directions of the comparison: 500 gave the buff under the unedited
  // sample as well.
  tall->set_hp(500);
  EXPECT_EQ(CountNodes(ImpactHooks::ExitRound(*tall).get(), "AddBuffNode"), 1);
}

}  // namespace
}  // namespace varnos
