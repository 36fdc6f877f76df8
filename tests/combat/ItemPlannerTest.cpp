/*
 * Checks the damage, healing and pushes that CombatUtils plans when an actor uses an item. The
 * fixture loads one recipe with a level row and three stage rows; a test edits those rows, calls
 * Reload and then plans a use. Planning books its outcome in the tallyBook at once, so the checks
 * read it there without playing a frame, while hp() keeps its old value. The last test goes
 * through the UseItem event and the round controller instead of calling a planner.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/AttackNode.h"
#include "abilities/perform/CompositeNode.h"
#include "combat/CombatUtils.h"
#include "core/events/EventGenerator.h"
#include "data/tables/ItemRows.h"
#include "data/team/CombinInfo.h"
#include "data/team/MsgCombin.h"
#include "tests/combat/CombatFixture.h"

namespace varnos::testing {
namespace {

enum ItemRow : std::int32_t {
  kRecipe = 900,
  kLevels = 90,  // level rows 90000 + level
  kStage1 = 9101,
  kStage2 = 9102,
  kStage3 = 9103,
  kFrozen = 31,
};

TEST(ItemDamageTest, TheFormulaFloorsAtOneAndAZeroRateAddsNoAttack) {
  struct Case {
    std::int32_t i, a, r, f, def, damage;
  };
  const Case cases[] = {
      {50, 230, 100, 0, 0, 165}, {50, 230, 100, 0, 1000, 1}, {50, 230, 100, 7, 10, 162},
      {50, 230, 0, 7, 10, 47},   {0, 0, 100, 0, 0, 1},       {-5, 100, 100, 0, 0, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CombatUtils::ItemDamage(c.i, c.a, c.r, c.f, c.def), c.damage)
        << c.i << " " << c.a << " " << c.r << " " << c.f << " " << c.def;
}

// The hero (attack 100, facing forward from (4, 8)) with a learned recipe for every item kind.
class ItemPlannerTest : public CombatTest {
 protected:
  ItemPlannerTest() {
    CombinData recipe;
    recipe.id = kRecipe;
    recipe.levelIDs = kLevels;
    recipe.upIDs = "9101,9102,9103";
    Load<CombinTable>({recipe});
    level.id = kLevels * 1000 + 1;
    // With the hero's attack of 100 a plain hit does 50 + 50 * 100 / 100 = 100, the figure behind
    // most hp values below.
    level.intParam = 50;     // I
    level.rateParam = 100;   // R: the part I * A / R is 50
    level.countParam = 3;    // reach
    level.probability = -1;  // no buff roll succeeds
    stages = {Stage(kStage1), Stage(kStage2), Stage(kStage3)};
    Reload();
    BuffData frozen;
    frozen.id = kFrozen;
    frozen.buffStatus = BuffStatus::BingDong;
    Load<BuffTable>({frozen});
    team->OpenCombin(MsgCombin{kRecipe, 1, 1, 0, 0, 0, 0}, true);
  }
  static CombinUpData Stage(std::int32_t id) {
    CombinUpData row;
    row.id = id;
    row.maxLevel = 10;
    row.probability = -1;
    return row;
  }
  // The tables are filled from the rows as they stand, so a test that edits level or stages calls
  // this again before it plans.
  void Reload() {
    Load<CombinLevelTable>({level});
    Load<CombinUpTable>(stages);
  }
  void SetStage(std::int32_t up) { team->GetCombinInfo(kRecipe)->up = up; }
  // matID ties the item to its recipe. An id without a recipe row, such as 999, gives an item that
  // can only be thrown. Type 102 makes row 5102.
  std::shared_ptr<const BagItemData> Item(std::int32_t type, std::int32_t matID = kRecipe) {
    auto row = std::make_shared<BagItemData>();
    row->id = 5000 + type;
    row->itemType = type;
    row->matID = matID;
    row->bullettPath = "Fireball";
    row->bulletExplosionPath = "boom";
    row->Init();
    return row;
  }
  CombinLevelData level;
  std::vector<CombinUpData> stages;
  ScriptedRolls rolls;
};

TEST_F(ItemPlannerTest, AnArrowHitsTheFirstTargetInReachAndSettlesItsDamageAtOnce) {
  Mob* mob = Enemy(4, 10);
  PerformNodePtr use = CombatUtils::PerformHanBingJianNode(hero(), Item(102));
  ASSERT_TRUE(use);
  EXPECT_EQ(use->nodeName(), "AttackNode");
  EXPECT_EQ(mob->tallyBook.curHp(), 900);
  EXPECT_EQ(mob->hp(), 1000);
  // Out of reach: the projectile flies the whole reach and nothing is planned.
  manager->RemoveSceneObjByData(mob, true, false);
  // (4, 12) is four cells from the hero at (4, 8), one beyond the reach of 3. The first mob had to
  // be removed, or the arrow would have met it at (4, 10).
  Mob* far = Enemy(4, 12);
  PerformNodePtr miss = CombatUtils::PerformHanBingJianNode(hero(), Item(102));
  ASSERT_TRUE(miss);
  EXPECT_EQ(far->tallyBook.curHp(), 1000);
}

TEST_F(ItemPlannerTest, AnItemWithoutARecipeIsOnlyThrown) {
  Mob* mob = Enemy(4, 9);
  world.errors.clear();
  // Each type is sent to its own planner. A type added here needs a case below as well, or use
  // stays empty and the ASSERT ends the test.
  for (std::int32_t type : {102, 111, 112, 113, 114, 115, 119, 120, 121, 122, 123, 124, 125, 126}) {
    auto item = Item(type, 999);
    PerformNodePtr use;
    switch (type) {
      case 102:
        use = CombatUtils::PerformHanBingJianNode(hero(), item);
        break;
      case 111:
        use = CombatUtils::PerformShanDianQiuNode(hero(), item);
        break;
      case 112:
        use = CombatUtils::PerformDuqiPingNode(hero(), item);
        break;
      case 113:
        use = CombatUtils::PerformLiziZhaDanNode(hero(), item);
        break;
      case 114:
        use = CombatUtils::PerformLongJuanFenNode(hero(), item);
        break;
      case 115:
        use = CombatUtils::PerformHuoQiuShuNode(hero(), item);
        break;
      case 119:
        use = CombatUtils::PerformYunShiNode(hero(), item);
        break;
      case 120:
        use = CombatUtils::PerformBingQiangNode(hero(), item);
        break;
      case 121:
        use = CombatUtils::PerformQiangShowYinjiNode(hero(), item);
        break;
      case 122:
        use = CombatUtils::PerformDuBaoDanNode(hero(), item);
        break;
      case 123:
        use = CombatUtils::PerformFireWallNode(hero(), item);
        break;
      case 124:
        use = CombatUtils::PerformBiShouNode(hero(), item);
        break;
      case 125:
        use = CombatUtils::PerformShanDianShuNode(hero(), item);
        break;
      case 126:
        use = CombatUtils::PerformDuCiNode(hero(), item);
        break;
    }
    ASSERT_TRUE(use) << type;
    EXPECT_EQ(use->nodeName(), "AttackNode") << type;
  }
  // Fourteen throws at a mob one cell ahead have cost it no hp and not moved it, so the effects
  // depend on the recipe and not on the item row alone.
  EXPECT_EQ(mob->tallyBook.curHp(), 1000);
  EXPECT_EQ(mob->tallyBook.curXpos(), 4);
  EXPECT_EQ(mob->tallyBook.curYpos(), 9);
}

TEST_F(ItemPlannerTest, AZeroRateIsLoggedAndLeavesTheAttackOut) {
  level.rateParam = 0;
  Reload();
  Mob* mob = Enemy(4, 9);
  world.errors.clear();
  CombatUtils::PerformHanBingJianNode(hero(), Item(102));
  EXPECT_EQ(mob->tallyBook.curHp(), 950);
  EXPECT_FALSE(world.errors.empty());
}

TEST_F(ItemPlannerTest, TheIceSpearDoublesOnAFrozenTargetAndTheDaggerFromBehind) {
  // A percentage of the plain hit of 100, applied only when the item's condition holds. The first
  // spear meets an unfrozen mob and does 100, the second a frozen one and does 200. The bookings
  // add up, since nothing resets them between the two: 1000, 900, 700.
  level.roundParam = 200;
  Reload();
  Mob* mob = Enemy(4, 9);
  CombatUtils::PerformBingQiangNode(hero(), Item(120));
  EXPECT_EQ(mob->tallyBook.curHp(), 900);
  mob->AddBuff(nullptr, kFrozen);
  CombatUtils::PerformBingQiangNode(hero(), Item(120));
  EXPECT_EQ(mob->tallyBook.curHp(), 700);

  // The dagger: 150 % at the back of a target facing the hero's way, 100 % at its face.
  level.roundParam = 150;
  Reload();
  hero()->FaceToObj(MoveDirection::Right);
  manager->RemoveSceneObjByData(mob, true, false);
  Mob* side = Enemy(5, 8);
  side->FaceToObj(MoveDirection::Right);
  // The hero at (4, 8) looks right at the mob on (5, 8), which looks right too and so shows its
  // back: 1000 - 150 = 850. Once it is turned left to face him, the next stab does the plain 100
  // and leaves 750.
  CombatUtils::PerformBiShouNode(hero(), Item(124));
  EXPECT_EQ(side->tallyBook.curHp(), 850);
  side->FaceToObj(MoveDirection::Left);
  CombatUtils::PerformBiShouNode(hero(), Item(124));
  EXPECT_EQ(side->tallyBook.curHp(), 750);
}

TEST_F(ItemPlannerTest, ThePoisonSpikePiercesTheLineLosingItsRoundParamPerTarget) {
  level.roundParam = 20;
  // A reach of 5 covers y from 9 to 13, the whole line of mobs. The fixture's 3 would end at y 11.
  level.countParam = 5;
  Reload();
  std::vector<Mob*> line;
  for (int y = 9; y <= 13; ++y) line.push_back(Enemy(4, y));
  CombatUtils::PerformDuCiNode(hero(), Item(126));
  // Base part 100: 100, 80, 60, 40 and 20 percent of it.
  std::vector<std::int32_t> hp;
  for (Mob* m : line) hp.push_back(m->tallyBook.curHp());
  EXPECT_EQ(hp, (std::vector<std::int32_t>{900, 920, 940, 960, 980}));
}

TEST_F(ItemPlannerTest, TheWhirlwindPushesALighterTargetUntilItIsBlocked) {
  level.intParam = 5;  // the mob's level 3 is at most I: it is pushed
  // The push may go three cells, from y 9 to 12, but the rock at y 11 stops the mob at y 10.
  level.rangeParam = 3;
  Reload();
  Mob* mob = Enemy(4, 9);
  Rock(4, 11);
  CombatUtils::PerformLongJuanFenNode(hero(), Item(114));
  EXPECT_EQ(mob->tallyBook.curYpos(), 10);
  EXPECT_EQ(mob->tallyBook.curHp(), 1000);
  // A heavier target only sees the flight.
  level.intParam = 2;
  Reload();
  // Drops the booked push. No frame has played, so the mob itself still stands at y 9 and the
  // second throw starts from there.
  mob->ResetTallyBook();
  CombatUtils::PerformLongJuanFenNode(hero(), Item(114));
  EXPECT_EQ(mob->tallyBook.curYpos(), 9);
}

TEST_F(ItemPlannerTest, ThePotionsShowOnTheUserAndTheHealingOneHeals) {
  hero()->tallyBook.set_curHp(500);
  PerformNodePtr blood = CombatUtils::PerformBloodNode(hero(), Item(106));
  EXPECT_EQ(hero()->tallyBook.curHp(), 550);
  EXPECT_EQ(Count(blood.get(), "EffectNode"), 1);
  PerformNodePtr mana = CombatUtils::PerformMagicMpNode(hero(), Item(116));
  EXPECT_EQ(Count(mana.get(), "WaitForceOperationNode"), 1);
  EXPECT_EQ(hero()->tallyBook.curHp(), 550);
}

TEST_F(ItemPlannerTest, TheRoundThrowsTheArrowOnceOrByItsSecondStageRepeatedly) {
  Mob* mob = Enemy(4, 9);
  auto arrow = Item(102);
  EventGenerator::FireEvent(GeneratorType::UseItem, std::int32_t{4}, std::int32_t{9}, arrow,
                            std::int32_t{0});
  EXPECT_EQ(mob->tallyBook.curHp(), 900);
  // Plays until the controller accepts a move or an item again, so that the second use starts a
  // round of its own. By then the arrow has really landed, which is why hp is read afresh below
  // and not taken as 1000.
  PlayOut();
  mob->ResetTallyBook();
  const std::int32_t hp = mob->hp();

  // stages[1] is the row of 9102, the second in the recipe's upIDs, which SetStage(2) selects.
  stages[1].intParam = 2;
  stages[1].probability = 60;
  Reload();
  SetStage(2);
  rolls.Add({59});
  EventGenerator::FireEvent(GeneratorType::UseItem, std::int32_t{4}, std::int32_t{9}, arrow,
                            std::int32_t{0});
  // Three hits of 100: the throw itself and the two repeats set by intParam, which a roll of 59
  // against a probability of 60 lets through.
  EXPECT_EQ(mob->tallyBook.curHp(), hp - 300);
  EXPECT_EQ(combat->GetActorRoundData(hero())->optype, OperateType::item);
}

}  // namespace
}  // namespace varnos::testing
