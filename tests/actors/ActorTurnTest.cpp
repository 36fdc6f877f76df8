/*
 * Plans single hits and whole rounds between mobs placed on the combat fixture's map, then checks
 * the damage booked in each tally book and the perform nodes the plan produced. Pair loads the
 * property rows of a case and places an attacker and a target, rolls supplies the random numbers
 * the plan draws, and PlanTurns or a direct call does the planning. The node trees are inspected
 * but not played, so results are read from tallyBook and not from the real hit points. A test that
 * places mobs on the pair's cells again has to call Unpair first.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "abilities/AttackNode.h"
#include "abilities/MobBulletNode.h"
#include "abilities/perform/CompositeNode.h"
#include "abilities/perform/SequenceNode.h"
#include "actors/ActorRoundData.h"
#include "tests/combat/CombatFixture.h"

namespace varnos::testing {
namespace {

// Row ids of this file.
enum TurnRow : std::int32_t {
  kStriker = 21,  // property, model and mob rows of the attacker
  kVictim = 22,   // property and mob rows of the target
  // Serves as both a model id and a mob id; the two tables are looked up separately, so the
  // numbers do not clash.
  kAxeModel = 23,
  kFreeze = 24,
  // A second row with the same status as kFreeze, so that one target can hold two freezes at once.
  kFreeze2 = 25,
};

// A property row with the combat attributes these tests set.
PropertyData Row(std::int32_t id, const std::map<PropertyType, std::int32_t>& values) {
  PropertyData row;
  row.id = id;
  for (auto [type, v] : values) {
    switch (type) {
      case PropertyType::MaxHp:
        row.MaxHp = v;
        break;
      case PropertyType::PhysicalAttack:
        row.PhysicalAttack = v;
        break;
      case PropertyType::PhysicalDefense:
        row.PhysicalDefense = v;
        break;
      case PropertyType::Critical:
        row.Critical = v;
        break;
      case PropertyType::CriticalDamage:
        row.CriticalDamage = v;
        break;
      case PropertyType::Dodge:
        row.Dodge = v;
        break;
      case PropertyType::Hit:
        row.Hit = v;
        break;
      case PropertyType::KangBao:
        row.KangBao = v;
        break;
      case PropertyType::PoJia:
        row.PoJia = v;
        break;
      // An attribute without a case above fails the test; skipped quietly, it would leave the test
      // running on other figures than it lists.
      default:
        ADD_FAILURE() << "no field for the attribute";
    }
  }
  return row;
}

// Mob and buff rows are the same for each test and load in the constructor; the property rows
// differ by case and wait for Pair.
class ActorTurnTest : public CombatTest {
 protected:
  ActorTurnTest() {
    MobData striker;
    striker.id = kStriker;
    striker.modelID = kMobModel;
    striker.propertyId = kStriker;
    // The "level floor" case depends on this level, so a change here moves its expected 953.
    striker.level = 3;
    AddMob(striker);
    // Copied from the striker, so the two mobs differ in nothing but their id and property row.
    MobData victim = striker;
    victim.id = kVictim;
    victim.propertyId = kVictim;
    AddMob(victim);
    BuffData freeze;
    freeze.id = kFreeze;
    freeze.buffStatus = BuffStatus::BingDong;
    BuffData freeze2 = freeze;
    freeze2.id = kFreeze2;
    Load<BuffTable>({freeze, freeze2});
  }

  // The attacker (partner camp) at (5, 10) and the target (enemy) at (5, 11), with the given
  // properties.
  void Pair(std::map<PropertyType, std::int32_t> a, std::map<PropertyType, std::int32_t> h) {
    // emplace leaves a key that is already there alone, so a case may set its own MaxHp and gets
    // 1000 otherwise. The maps are taken by value, which keeps the test's table unchanged.
    a.emplace(PropertyType::MaxHp, 1000);
    h.emplace(PropertyType::MaxHp, 1000);
    // The rows have to be in place before the mobs are made, because the mobs draw their figures
    // from them.
    Load<PropertyTable>(
        {Property(kMobProperty, {{PropertyType::MaxHp, 1000}, {PropertyType::PhysicalAttack, 100}}),
         Row(kStriker, a), Row(kVictim, h)});
    attacker = Enemy(5, 10, kStriker);
    attacker->targetCamp = AttackTargetCamp::partner;
    target = Enemy(5, 11, kVictim);
  }
  // Frees both cells for the next pair. The two pointers keep their old values, so they must not
  // be used again until Pair has set them.
  void Unpair() {
    manager->RemoveSceneObjByData(attacker, true, false);
    manager->RemoveSceneObjByData(target, true, false);
  }
  // Plans the actor's round on its own: every turn of its passes.
  void PlanTurns(Actor* actor, const ActorRoundData* roundData = nullptr) {
    // Entering the round settles maxTurnCount, which the loop below reads.
    actor->OnEnterRound(roundData);
    while (actor->nowTurnCount < actor->maxTurnCount) {
      // Raised before the turn is planned, so a turn sees its own number and not that of the turn
      // before.
      ++actor->nowTurnCount;
      actor->ExecuteTurn();
    }
    actor->OnExitRound();
  }
  // Flattens the actor's turn tree and keeps the speed of each attack node in the order collected.
  // The length is therefore the number of attacks planned, and an empty result means none was.
  std::vector<float> Speeds(const Actor* actor) {
    std::vector<const PerformNode*> all;
    Collect(actor->turnSequenceNode.get(), all);
    std::vector<float> speeds;
    for (const PerformNode* node : all)
      if (auto* attack = dynamic_cast<const AttackNode*>(node))
        speeds.push_back(attack->attackSpeed());
    return speeds;
  }

  // The random numbers the planning will draw, in order. Tests expect the list to be empty
  // afterwards, which proves that each scripted roll was asked for.
  ScriptedRolls rolls;
  Mob* attacker = nullptr;
  Mob* target = nullptr;
};

TEST_F(ActorTurnTest, TheHitFollowsDodgeCriticalDefenceAndTheLeastOneByTheRolls) {
  using P = PropertyType;
  struct Case {
    const char* name;
    std::map<P, std::int32_t> a, h;
    std::vector<std::uint32_t> rolls;  // dodge, then critical
    std::int32_t hpAfter;
  };
  // Rates count in ten-thousandths. Dodge 3000 less hit 1000 leaves 2000, so 1999 dodges and 2000
  // does not; a dodged blow draws no critical roll. Critical damage 5000 adds half: 100 becomes
  // 150, leaving 850. KangBao 5000 cancels critical 5000, so even a roll of 0 is plain. PoJia 5000
  // halves defence 60 to 30, so 70 gets through and 930 remain.
  const std::vector<Case> cases = {
      {"plain", {{P::PhysicalAttack, 100}}, {}, {0, 9999}, 900},
      {"dodged below dodge - hit",
       {{P::PhysicalAttack, 100}, {P::Hit, 1000}},
       {{P::Dodge, 3000}},
       {1999},
       1000},
      {"not dodged at dodge - hit",
       {{P::PhysicalAttack, 100}, {P::Hit, 1000}},
       {{P::Dodge, 3000}},
       {2000, 9999},
       900},
      {"never dodged when hit >= dodge",
       {{P::PhysicalAttack, 100}, {P::Hit, 3000}},
       {{P::Dodge, 3000}},
       {0, 9999},
       900},
      {"critical",
       {{P::PhysicalAttack, 100}, {P::Critical, 5000}, {P::CriticalDamage, 5000}},
       {},
       {0, 4999},
       850},
      {"critical resisted",
       {{P::PhysicalAttack, 100}, {P::Critical, 5000}},
       {{P::KangBao, 5000}},
       {0, 0},
       900},
      {"defence", {{P::PhysicalAttack, 100}}, {{P::PhysicalDefense, 20}}, {0, 9999}, 920},
      {"armour piercing",
       {{P::PhysicalAttack, 100}, {P::PoJia, 5000}},
       {{P::PhysicalDefense, 60}},
       {0, 9999},
       930},
      // The game parameters' floor for the attacker's level (the sample row's: 47 here).
      {"level floor", {{P::PhysicalAttack, 100}}, {{P::PhysicalDefense, 1000}}, {0, 9999}, 953},
  };
  for (const Case& c : cases) {
    Pair(c.a, c.h);
    // Filled after Pair, so the script begins with the first roll of the attack itself.
    rolls.rolls.assign(c.rolls.begin(), c.rolls.end());
    PerformNodePtr hit = attacker->PerformAttackImpact(target, PropertyAtkType::Physical, 100, 0);
    ASSERT_TRUE(hit) << c.name;
    EXPECT_TRUE(rolls.rolls.empty()) << c.name;
    EXPECT_EQ(target->tallyBook.curHp(), c.hpAfter) << c.name;
    // Planning books the loss in the ledger alone; the real hit points stay as they were.
    EXPECT_EQ(target->hp(), 1000) << c.name;
    // A dodged blow gets its one text node too, although it costs no hit points.
    EXPECT_EQ(Count(hit.get(), "HeadTextNode"), 1) << c.name;
    Unpair();
  }
  // A target already dead in its ledger is not planned on.
  Pair({{P::PhysicalAttack, 100}}, {});
  target->tallyBook.set_curHp(0);
  EXPECT_FALSE(attacker->PerformAttackImpact(target, PropertyAtkType::Physical, 100, 0));
}

TEST_F(ActorTurnTest, DamageBreaksEachFreezeWithARollOfAtMost79) {
  using P = PropertyType;
  struct Case {
    std::vector<std::int32_t> buffs;
    std::vector<std::uint32_t> freezeRolls;
    int removed;
  };
  // 79 is the last roll that breaks a freeze and 80 the first that does not. Two freezes roll
  // separately: 99 and 0 remove one of them, 3 and 4 remove both.
  const std::vector<Case> cases = {{{kFreeze}, {79}, 1},
                                   {{kFreeze}, {80}, 0},
                                   {{kFreeze, kFreeze2}, {99, 0}, 1},
                                   {{kFreeze, kFreeze2}, {3, 4}, 2}};
  for (const Case& c : cases) {
    Pair({{P::PhysicalAttack, 100}}, {});
    for (std::int32_t id : c.buffs) target->AddBuff(nullptr, id);
    // The hit draws its dodge and critical rolls first, so these two have to stand before the
    // freeze rolls.
    rolls.rolls = {0, 9999};
    rolls.rolls.insert(rolls.rolls.end(), c.freezeRolls.begin(), c.freezeRolls.end());
    PerformNodePtr hit = attacker->PerformAttackImpact(target, PropertyAtkType::Physical, 100, 0);
    EXPECT_TRUE(rolls.rolls.empty());
    EXPECT_EQ(Count(hit.get(), "RemoveBuffNode"), c.removed)
        << c.buffs.size() << " " << c.freezeRolls[0];
    // A plain loss of hit points rolls the same way.
    rolls.rolls.assign(c.freezeRolls.begin(), c.freezeRolls.end());
    // A direct loss has no dodge or critical roll, so the script holds the freeze rolls alone. The
    // removals planned by the hit above were not played, so the target still has its freezes and
    // the count comes out the same.
    PerformNodePtr loss =
        target->PerformHp(-5, HurtText::TextColorType::phy, HurtText::MoveType::Middle, 14);
    EXPECT_TRUE(rolls.rolls.empty());
    EXPECT_EQ(Count(loss.get(), "RemoveBuffNode"), c.removed);
    Unpair();
  }
}

TEST_F(ActorTurnTest, ExtraTurnsSpeedUpEachAttackAndAnOperationGetsOneTurn) {
  Pair({{PropertyType::PhysicalAttack, 10}}, {});
  HookLog calls;
  AddRecordingAbility(*attacker, calls, "twice").extraTurns = 2;
  PlanTurns(attacker);
  EXPECT_EQ(attacker->maxTurnCount, 3);
  EXPECT_EQ(Speeds(attacker), (std::vector<float>{1.5f, 2.5f, 3.5f}));
  // Three attacks of 10 each: 1000 - 30 = 970.
  EXPECT_EQ(target->tallyBook.curHp(), 970);

  // With an operation chosen: exactly one turn whatever the abilities add.
  ActorRoundData op(attacker);
  op.optype = OperateType::move;
  attacker->OnEnterRound(&op);
  EXPECT_EQ(attacker->maxTurnCount, 1);
  // A stunned actor (as the last planning left its ledger) gets no extra turns either.
  attacker->tallyBook.set_isImmobility(true);
  // No operation limits this round, and the ability would still add two turns; the ledger's flag
  // alone holds the count at one.
  attacker->OnEnterRound(nullptr);
  EXPECT_EQ(attacker->maxTurnCount, 1);
}

TEST_F(ActorTurnTest, AProjectileAttackPlaysAtOneSpeedAndPiercesOnlyOtherCamps) {
  Pair({{PropertyType::PhysicalAttack, 10}}, {});
  // Pair was needed for its property rows only; its mobs have to leave the cells that the shooter
  // and the first target take next.
  Unpair();
  Mob* shooter = Enemy(5, 10, kBulletMob);
  shooter->targetCamp = AttackTargetCamp::partner;
  shooter->canBulletThrough = true;
  Mob* first = Enemy(5, 11);
  Mob* own = Enemy(5, 12);
  own->targetCamp = AttackTargetCamp::partner;
  Mob* third = Enemy(5, 13);
  Mob* beyond = Enemy(5, 14);
  HookLog calls;
  AddRecordingAbility(*shooter, calls, "again").extraTurns = 1;
  PlanTurns(shooter);
  EXPECT_EQ(Speeds(shooter), (std::vector<float>{2.5f, 2.5f}));
  EXPECT_LT(first->tallyBook.curHp(), 1000);
  EXPECT_LT(third->tallyBook.curHp(), 1000);
  // The shot loses no strength on its way through the first target.
  EXPECT_EQ(first->tallyBook.curHp(), third->tallyBook.curHp());
  // A mob of the shooter's camp is passed over unharmed and does not stop the shot, which still
  // reaches the one behind it.
  EXPECT_EQ(own->tallyBook.curHp(), 1000);
  EXPECT_EQ(beyond->tallyBook.curHp(), 1000);
}

TEST_F(ActorTurnTest, AnAxeAlsoStrikesTheTwoCellsAcrossTheBlow) {
  ModelData axe;
  axe.id = kAxeModel;
  axe.modelType = ModelType::model3D;
  axe.actorPath = "Partner/Aldric";
  axe.attackType = AttackType::Common;
  axe.attackRange = 1;
  axe.weaponType = 5;
  AddModel(axe);
  MobData row;
  row.id = kAxeModel;
  row.modelID = kAxeModel;
  row.propertyId = kMobProperty;
  AddMob(row);
  Mob* axeman = Enemy(5, 10, kAxeModel);
  axeman->targetCamp = AttackTargetCamp::partner;
  // The target to the right (+x): the cells above and below it are struck, whatever their camp.
  Mob* right = Enemy(6, 10);
  Mob* above = Enemy(6, 11);
  above->targetCamp = AttackTargetCamp::partner;
  Mob* below = Enemy(6, 9);
  Mob* behind = Enemy(7, 10);
  // The attack is asked for directly, to choose its target, so the round is entered by hand first.
  axeman->OnEnterRound(nullptr);
  axeman->PerformAttackNode(right);
  for (Mob* m : {right, above, below}) EXPECT_LT(m->tallyBook.curHp(), 1000);
  // In line with the blow but one cell further on, so it is spared.
  EXPECT_EQ(behind->tallyBook.curHp(), 1000);
}

TEST_F(ActorTurnTest, ASilencedActorNeitherAsksItsAbilitiesNorAttacks) {
  Pair({{PropertyType::PhysicalAttack, 10}}, {});
  HookLog calls;
  AddRecordingAbility(*attacker, calls, "a");
  attacker->OnEnterRound(nullptr);
  // Set after the round is entered, so it is ExecuteTurn itself that has to heed the silence.
  attacker->tallyBook.set_isChenmo(true);
  ++attacker->nowTurnCount;
  attacker->ExecuteTurn();
  EXPECT_EQ(target->tallyBook.curHp(), 1000);
  EXPECT_TRUE(Speeds(attacker).empty());
  // Entering the round may have logged other hooks, so the log is searched for this one and not
  // expected to be empty.
  for (const std::string& call : calls.calls)
    EXPECT_EQ(call.find("OnStartAttack"), std::string::npos);
}

}  // namespace
}  // namespace varnos::testing
