#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "abilities/CreateSceneObjNode.h"
#include "abilities/SpuriousDeathNode.h"
#include "tests/abilities/CombatKindsFixture.h"

namespace varnos::testing {
namespace {

using T = AbilityType;

class DeathAbilitiesTest : public CombatKindsTest {
 protected:
  // Damage enough to kill, without an attacker.
  static PerformNodePtr Kill(Actor* actor) {
    return ImpactHooks::Damage(*actor, nullptr, PropertyAtkType::Physical, 100000, 14, false);
  }
};

TEST_F(DeathAbilitiesTest, AFeignedDeathLastsItsRoundsAndASecondDeathIsReal) {
  Mob* owner = Enemy(5, 9);
  ASSERT_NE(Give(owner, T::JiaSi), nullptr);  // 2 rounds
  PerformNodePtr death = Kill(owner);
  EXPECT_EQ(Count(death.get(), "SpuriousDeathNode"), 1);
  EXPECT_EQ(Count(death.get(), "DeathNode"), 0);
  EXPECT_TRUE(owner->tallyBook.isSpuriousDeath());
  auto feigned = Find<SpuriousDeathNode>(death.get());
  ASSERT_EQ(feigned.size(), 1u);
  EXPECT_TRUE(feigned[0]->isDie());
  EXPECT_EQ(feigned[0]->round(), 2);
  death->RunNode();
  EXPECT_EQ(owner->spuriousDeathRound, 2);

  // The first round start counts down; the second stands the owner up.
  owner->ResetTallyBook();
  EXPECT_EQ(ImpactHooks::EnterRound(*owner), nullptr);
  EXPECT_EQ(owner->spuriousDeathRound, 1);
  EXPECT_TRUE(owner->tallyBook.isSpuriousDeath());
  owner->ResetTallyBook();
  PerformNodePtr up = ImpactHooks::EnterRound(*owner);
  auto rising = Find<SpuriousDeathNode>(up.get());
  ASSERT_EQ(rising.size(), 1u);
  EXPECT_FALSE(rising[0]->isDie());
  EXPECT_FALSE(owner->tallyBook.isSpuriousDeath());

  // Killed while lying, it dies for real.
  Mob* other = Enemy(7, 12);
  ASSERT_NE(Give(other, T::JiaSi), nullptr);
  Kill(other)->RunNode();
  other->ResetTallyBook();
  ASSERT_TRUE(other->tallyBook.isSpuriousDeath());
  PerformNodePtr real = Kill(other);
  EXPECT_EQ(Count(real.get(), "DeathNode"), 1);
  EXPECT_EQ(Count(real.get(), "SpuriousDeathNode"), 0);
}

TEST_F(DeathAbilitiesTest, ASelfDestructHurtsOrHealsEveryActorAroundWithOneBuffRollEach) {
  PropertyData guarded = Property(9, {{PropertyType::MaxHp, 1000}});
  guarded.FireDefense = 500;
  Load<PropertyTable>(
      {Property(kMobProperty, {{PropertyType::MaxHp, 1000}, {PropertyType::PhysicalAttack, 100}}),
       Property(kSmallProperty, {{PropertyType::MaxHp, 100}}),
       Property(3, {{PropertyType::PhysicalAttack, 10}}), guarded});
  MobData armoured = mobs.front();
  armoured.id = 9;
  armoured.propertyId = 9;
  AddMob(armoured);
  // Each mode on cells of its own, far from the hero and from the other.
  for (auto [heal, x, y] : {std::tuple{false, 7, 12}, std::tuple{true, 2, 5}}) {
    SCOPED_TRACE(heal ? "heal" : "hurt");
    if (heal) EditRank(T::ZiBao, [](AbilityRankData& r) { r.countParam = 1; });
    Mob* owner = Enemy(x, y);
    Mob* plain = Enemy(x, y + 1);
    Mob* armour = Enemy(x + 1, y, 9);
    Mob* far = Enemy(x, y + 3);
    ASSERT_NE(Give(owner, T::ZiBao), nullptr);
    for (Mob* m : {plain, armour, far}) Ledger(m, 500);
    // One buff roll per receiver, in actor order: the plain mob's succeeds.
    rolls.Add({0, 99});
    PerformNodePtr blast = Kill(owner);
    EXPECT_TRUE(rolls.rolls.empty());
    if (heal) {
      // Rate 50 % and 10: 510 each, whatever the defence.
      EXPECT_EQ(plain->tallyBook.curHp(), 1000);
      EXPECT_EQ(armour->tallyBook.curHp(), 1000);
    } else {
      // 50 + 10 % of 1000 less the fire defence, at least 1.
      EXPECT_EQ(plain->tallyBook.curHp(), 350);
      EXPECT_EQ(armour->tallyBook.curHp(), 499);
    }
    EXPECT_EQ(far->tallyBook.curHp(), 500);
    EXPECT_EQ(plain->tallyBook.GetBuffOverlay(kStun), 1);
    EXPECT_EQ(armour->tallyBook.GetBuffOverlay(kStun), 0);
    EXPECT_EQ(Count(blast.get(), "AddBuffNode"), 1);
  }
}

TEST_F(DeathAbilitiesTest, FireWallsRiseOnTheFreeFloorsAroundTheDeadOnly) {
  Mob* owner = Enemy(5, 9);
  ASSERT_NE(Give(owner, T::ZiBaoTwo), nullptr);  // 3 walls within 1 cell
  // Rocks and a layer-2 object take all cells but the hero's (an actor's cell is free).
  for (auto [x, y] : {std::pair{4, 9}, {4, 10}, {5, 8}, {5, 10}, {6, 8}, {6, 9}})
    ASSERT_NE(Rock(x, y), nullptr);
  ASSERT_NE(Put(SceneObjType::Wall, 6, 10, 2, kRock), nullptr);
  rolls.Add({0});
  PerformNodePtr walls = Kill(owner);
  auto made = Find<CreateSceneObjNode>(walls.get());
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->xPos(), 4);
  EXPECT_EQ(made[0]->yPos(), 8);
  EXPECT_EQ(made[0]->layer(), 2);
  EXPECT_EQ(made[0]->type(), SceneObjType::FireWall);
  EXPECT_EQ(made[0]->resourceID(), 1);  // one less than the rank's 2
  EXPECT_EQ(made[0]->relevance(), 1);
  EXPECT_TRUE(rolls.rolls.empty());

  // Without a count, none.
  EditRank(T::ZiBaoTwo, [](AbilityRankData& r) { r.countParam = 0; });
  Mob* second = Enemy(8, 12);
  ASSERT_NE(Give(second, T::ZiBaoTwo), nullptr);
  EXPECT_TRUE(Find<CreateSceneObjNode>(Kill(second).get()).empty());
}

TEST_F(DeathAbilitiesTest, DeathBuffsGoToTheKillerTheNamedMonsterAndTheAbilitysOtherHolders) {
  // Revenge: the other holder of the same ability gains the buff, a mob without it does not.
  Mob* owner = Enemy(5, 9);
  Mob* holder = Enemy(7, 12);
  Mob* stranger = Enemy(7, 14);
  ASSERT_NE(Give(owner, T::FuChou), nullptr);
  ASSERT_NE(Give(holder, T::FuChou), nullptr);
  Kill(owner);
  EXPECT_EQ(holder->tallyBook.GetBuffOverlay(kRage), 1);
  EXPECT_EQ(stranger->tallyBook.GetBuffOverlay(kRage), 0);
  // Alone, an empty node.
  holder->abilityImpacts.clear();
  PerformNodePtr alone = Give<AbilityImpact>(stranger, T::FuChou)->OnDeath(nullptr);
  ASSERT_NE(alone, nullptr);
  EXPECT_TRUE(static_cast<CompositeNode*>(alone.get())->cmdList().empty());

  // The killer, when there is one and the roll succeeds.
  Mob* victim = Enemy(8, 12);
  ASSERT_NE(Give(victim, T::YuanQi), nullptr);
  rolls.Add({0});
  EXPECT_EQ(Count(Kill(victim).get(), "AddBuffNode"), 0);
  EXPECT_EQ(rolls.rolls.size(), 1u) << "no attacker, no roll";
  rolls.rolls.clear();
  Mob* struck = Enemy(8, 14);
  ASSERT_NE(Give(struck, T::YuanQi), nullptr);
  rolls.Add({0});
  ImpactHooks::Death(*struck, hero());
  EXPECT_EQ(hero()->tallyBook.GetBuffOverlay(kStun), 1);

  // The first monster of the named row, after the roll.
  Mob* named = Enemy(9, 14, 3);
  Mob* caller = Enemy(9, 16);
  ASSERT_NE(Give(caller, T::YuanQiTwo), nullptr);
  rolls.Add({50});
  Kill(caller);
  EXPECT_EQ(named->tallyBook.GetBuffOverlay(kRage), 0);
  Mob* caller2 = Enemy(9, 17);
  ASSERT_NE(Give(caller2, T::YuanQiTwo), nullptr);
  rolls.Add({49});
  Kill(caller2);
  EXPECT_EQ(named->tallyBook.GetBuffOverlay(kRage), 1);
}

TEST_F(DeathAbilitiesTest, ADeathNearbyOfTheRightCampGivesABuffOrAHeal) {
  Mob* owner = Enemy(5, 9);
  Mob* ally = Enemy(6, 11);  // 2 cells away, as is the range
  Mob* beyond = Enemy(5, 12);
  struct Case {
    std::int32_t camp;  // intParam: 0 enemies, 1 the owner's camp, else anyone
    bool allyCounts;
    bool heroCounts;
  };
  const Case cases[] = {{0, false, true}, {1, true, false}, {2, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.camp);
    for (T type : {T::NvLiZhu, T::HpNvlizhu}) {
      SCOPED_TRACE(engine::EnumName(type));
      EditRank(type, [&](AbilityRankData& r) { r.intParam = c.camp; });
      owner->abilityImpacts.clear();
      ASSERT_NE(Give(owner, type), nullptr);
      auto gained = [&] {
        return type == T::NvLiZhu ? owner->tallyBook.GetBuffOverlay(kRage) > 0
                                  : owner->tallyBook.curHp() > 400;
      };
      for (auto [dead, counts] : {std::pair{static_cast<Actor*>(beyond), false},
                                  std::pair{static_cast<Actor*>(ally), c.allyCounts},
                                  std::pair{static_cast<Actor*>(hero()), c.heroCounts}}) {
        Ledger(owner, 400);
        rolls.rolls.clear();
        rolls.Add({0});
        ImpactHooks::ActorDie(*owner, *dead);
        EXPECT_EQ(gained(), counts) << dead->sceneObjID;
        // Only the heal rolls, and only when the death counts.
        EXPECT_EQ(rolls.rolls.empty(), counts && type == T::HpNvlizhu);
        if (counts && type == T::HpNvlizhu) {
          EXPECT_EQ(owner->tallyBook.curHp(), 515);  // 10 % + 15
        }
      }
    }
  }
}

TEST_F(DeathAbilitiesTest, OnlyTheLivingHearOfADeath) {
  Mob* owner = Enemy(5, 9);
  Mob* ally = Enemy(5, 10);
  ASSERT_NE(Give(owner, T::NvLiZhu), nullptr);  // own camp, within 2
  Kill(ally);
  EXPECT_EQ(owner->tallyBook.GetBuffOverlay(kRage), 1);
  // The dead owner hears of nothing.
  Mob* next = Enemy(6, 10);
  Kill(owner);
  Kill(next);
  EXPECT_EQ(owner->tallyBook.GetBuffOverlay(kRage), 1);
}

}  // namespace
}  // namespace varnos::testing
