#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "abilities/ImpactHooks.h"
#include "abilities/ZuZhouBuffImpact.h"
#include "core/events/EventGenerator.h"
#include "data/tables/AbilityRows.h"
#include "data/tables/ItemRows.h"
#include "data/team/ItemSubType.h"
#include "data/team/MsgCombin.h"
#include "tests/combat/CombatFixture.h"
#include "tests/support/base/StorageFixtures.h"
#include "world/kinds/Bomb.h"
#include "world/kinds/FireWall.h"
#include "world/kinds/Flamethrower.h"

namespace varnos::testing {
namespace {

constexpr std::int32_t kFlameKind = 9711;
constexpr std::int32_t kOtherKind = 9712;
constexpr std::int32_t kRecipe = 9711;
constexpr std::int32_t kWallRow = 9711;

// Flamethrowers of two kinds in cycles of 3 rounds (2 and 1 active a cycle), on cells off the
// floor but within the hero's reach of the scene objects.
class MapEffectsRoundTest : public CombatTest {
 protected:
  MapEffectsRoundTest() {
    FlamethrowerData row;
    row.id = kFlameKind;
    row.count = 2;
    row.round = 3;
    row.highRound = 2;
    row.normalResourcesID = kFloor + 1;
    row.highResourcesID = kRock + 1;
    FlamethrowerData other = row;
    other.id = kOtherKind;
    other.count = 1;
    Load<FlamethrowerTable>({row, other});
  }
  Flamethrower* Flame(int x, int y, std::int32_t kind = kFlameKind) {
    return dynamic_cast<Flamethrower*>(Put(SceneObjType::Flamethrower, x, y, 1, kFloor, kind));
  }
  // One round of the player's side without enemies, the scene objects' round in it.
  void Round() {
    EventGenerator::FireEvent(GeneratorType::Attack);
    PlayOut();
  }
  static std::vector<bool> Active(const std::vector<Flamethrower*>& flames) {
    std::vector<bool> out;
    for (const Flamethrower* f : flames) out.push_back(f->hasActivate());
    return out;
  }
};

TEST_F(MapEffectsRoundTest, EachKindPicksItsActiveOnesAtACycleStartAndKeepsThemMidCycle) {
  std::vector<Flamethrower*> kind;
  for (int y = 10; y < 15; ++y) kind.push_back(Flame(0, y));
  Flamethrower* lone = Flame(1, 11, kOtherKind);
  Flamethrower* other = Flame(1, 12, kOtherKind);
  Flamethrower* far = Flame(-7, 7);  // beyond 10 cells of the hero
  for (Flamethrower* f : kind) ASSERT_NE(f, nullptr);
  ASSERT_NE(far, nullptr);

  ScriptedRolls rolls;
  // One fresh value each, in the scan order: column by column, row by row.
  rolls.Add({5, 1, 4, 2, 3, 7, 6});
  Round();
  EXPECT_TRUE(rolls.rolls.empty());
  EXPECT_EQ(Active(kind), (std::vector<bool>{false, true, false, true, false}));
  EXPECT_FALSE(lone->hasActivate());
  EXPECT_TRUE(other->hasActivate());
  EXPECT_FALSE(far->hasActivate());
  EXPECT_EQ(kind[0]->curRound(), 1);
  EXPECT_EQ(far->curRound(), 0);

  // Mid-cycle the new values change nothing.
  rolls.Add({1, 2, 3, 4, 5, 1, 2});
  Round();
  EXPECT_EQ(Active(kind), (std::vector<bool>{false, true, false, true, false}));
  EXPECT_TRUE(other->hasActivate());
  Round();  // the cycle ends: every counter back at 0

  EXPECT_EQ(kind[0]->curRound(), 0);
  rolls.Add({1, 2, 3, 4, 5, 1, 2});
  Round();
  EXPECT_EQ(Active(kind), (std::vector<bool>{true, true, false, false, false}));
  EXPECT_TRUE(lone->hasActivate());
  EXPECT_FALSE(other->hasActivate());
}

TEST_F(MapEffectsRoundTest, AThrownBombCountsTheSceneRoundsAndBlastsWhatStandsAroundIt) {
  CombinData recipe;
  recipe.id = kRecipe;
  recipe.levelIDs = kRecipe;
  Load<CombinTable>({recipe});
  CombinLevelData level;
  level.id = kRecipe * 1000 + 1;
  level.countParam = 2;  // the fuse
  level.intParam = 100;
  level.rateParam = 100;
  Load<CombinLevelTable>({level});
  team->OpenCombin(MsgCombin{kRecipe, 1, 1, 0, 0, 0, 0}, true);
  auto item = std::make_shared<BagItemData>();
  item->id = 9712;
  item->itemType = static_cast<int>(ItemSubType::Bomb);
  item->matID = kRecipe;
  item->Init();
  Mob* mob = Enemy(5, 11);
  ASSERT_NE(mob, nullptr);
  mob->set_isSleep(true);
  mob->tallyBook.set_isSleep(true);

  const std::shared_ptr<const BagItemData> thrown = item;
  EventGenerator::FireEvent(GeneratorType::UseItem, std::int32_t{4}, std::int32_t{10}, thrown,
                            std::int32_t{0});
  PlayOut();
  auto* bomb = dynamic_cast<Bomb*>(manager->GetRealSceneObj(3, 4, 10));
  ASSERT_NE(bomb, nullptr);
  // Placed in the hero's turn, counted once in the scene objects' turn after it.
  EXPECT_EQ(bomb->curRound, 1);
  const std::int32_t attack = hero()->tallyBook.GetAtk(PropertyAtkType::Physical);
  EXPECT_EQ(bomb->damageValue, attack);
  EXPECT_EQ(mob->hp(), 1000);

  Round();
  EXPECT_EQ(manager->GetRealSceneObj(3, 4, 10), nullptr);
  // 100 + 100 * attack / 100, without a defence.
  EXPECT_EQ(mob->hp(), 1000 - (100 + attack));
}

TEST_F(MapEffectsRoundTest, AZeroDivisorOfAFireWallOrASummonGivesZeroWithALogLine) {
  CombinData recipe;
  recipe.id = kRecipe;
  recipe.levelIDs = kRecipe;
  Load<CombinTable>({recipe});
  CombinLevelData level;
  level.id = kRecipe * 1000 + 1;
  level.intParam = kWallRow;
  level.rateParam = 0;
  Load<CombinLevelTable>({level});
  FireWallData wall;
  wall.id = kWallRow;
  wall.damge = 60;
  wall.round = 3;
  wall.rate = 0;
  Load<FireWallTable>({wall});
  auto item = std::make_shared<BagItemData>();
  item->id = 9711;
  item->itemType = static_cast<int>(ItemSubType::FireWall);
  item->matID = kRecipe;
  item->Init();
  team->OpenCombin(MsgCombin{kRecipe, 1, 1, 0, 0, 0, 0}, true);

  engine::testing::LogCapture logs;
  manager->CreateTileDataByItem(hero(), item, 5, 9);
  auto* fire = dynamic_cast<FireWall*>(manager->GetRealSceneObj(2, 5, 9));
  ASSERT_NE(fire, nullptr);
  EXPECT_EQ(fire->mCurAtk, hero()->tallyBook.GetAtk(PropertyAtkType::Physical));
  Mob* mob = Enemy(5, 9);
  ASSERT_NE(mob, nullptr);
  const std::int32_t before = mob->tallyBook.curHp();
  PerformNodePtr burn = fire->OnEnterRound();
  ASSERT_NE(burn, nullptr);
  // 60 and nothing for the attack, less the defence, plus the fixed damage.
  const std::int32_t def = mob->tallyBook.GetDef(PropertyAtkType::Physical);
  const std::int32_t fix = hero()->tallyBook.GetItemFixAtk(PropertyAtkType::Physical);
  EXPECT_EQ(before - mob->tallyBook.curHp(), std::max(1, 60 - def + fix));
  EXPECT_TRUE(logs.Mentions("a rate of 0 in the fire wall"));

  // A summoning recipe with a rate of 0: the summoned mob's strength rate is 0, logged.
  logs.Clear();
  level.intParam = kMob3D;
  Load<CombinLevelTable>({level});
  item->itemType = static_cast<int>(ItemSubType::Summon);
  manager->CreateTileDataByItem(hero(), item, 6, 10);
  auto* summoned = dynamic_cast<Mob*>(manager->GetSceneActor(6, 10));
  ASSERT_NE(summoned, nullptr);
  EXPECT_EQ(summoned->mobInfo->createRate(), 0);
  EXPECT_TRUE(logs.Mentions("has no rateParam"));
}

// A curse of 5 rounds bursting at its first round start (40 and the item's numbers) and a mark
// of 5 rounds bursting on its second physical hurt (20, raised by the applier's attack over
// 100), both kept in their owner's save record.
class SavedBuffsTest : public CombatTest {
 protected:
  static constexpr std::int32_t kCurse = 9711;
  static constexpr std::int32_t kMark = 9712;

  SavedBuffsTest() {
    BuffData curse;
    curse.id = kCurse;
    curse.buffStatus = BuffStatus::ZuZhou;
    curse.hpDamage = 40;
    curse.roundCount = 5;
    BuffData mark;
    mark.id = kMark;
    mark.buffStatus = BuffStatus::YinJi;
    mark.intParam = 2;
    mark.rateParam = 100;
    mark.hpDamage = 20;
    mark.roundCount = 5;
    Load<BuffTable>({curse, mark});
  }
  // The mob's save record, the mob taken off the map and made again from the record (after
  // `edit` changed it).
  Mob* Reload(Mob* mob, const std::function<void(NFMsg::SceneObjDynamic&)>& edit = nullptr) {
    const NFMsg::SceneObjData record = mob->GetSceneObjData();
    NFMsg::SceneObjDynamic dynamic = *mob->GetSceneObjDynamic();
    if (edit) edit(dynamic);
    manager->RemoveSceneObjByData(mob, true, false);
    Step();
    return dynamic_cast<Mob*>(manager->CreateSceneObj(&record, &dynamic, std::nullopt));
  }
  std::int32_t Lost(Mob* mob, const std::function<void()>& hurt) {
    const std::int32_t before = mob->tallyBook.curHp();
    hurt();
    return before - mob->tallyBook.curHp();
  }
};

TEST_F(SavedBuffsTest, ACurseKeepsTheNumbersOfItsItemAndAnOlderRecordReadsThemAsZero) {
  struct Case {
    const char* name;
    bool older;
    std::int32_t burst;
  };
  // 40 + 40 * 100 / 50 + 10 + 5; an older record: 40 and the logged rate of 0.
  for (const Case& c : {Case{"saved", false, 135}, Case{"older", true, 40}}) {
    SCOPED_TRACE(c.name);
    Mob* mob = Enemy(4, 10);
    ASSERT_NE(mob, nullptr);
    BuffParams item{{"damge", 100}, {"rate", 50}, {"fixdamge", 10}, {"curhpdamge", 5}};
    ASSERT_NE(mob->AddBuff(nullptr, kCurse, nullptr, &item), nullptr);
    Mob* back = Reload(mob, [&](NFMsg::SceneObjDynamic& d) {
      ASSERT_EQ(d.buffs_size(), 1);
      EXPECT_EQ(d.buffs(0).atkrate(), 50);
      if (!c.older) return;
      NFMsg::Buff& b = *d.mutable_buffs(0);
      b.clear_atkdamge();
      b.clear_atkrate();
      b.clear_atkfixdamge();
      b.clear_baozhadamge();
      b.clear_curhpdamge();
    });
    ASSERT_NE(back, nullptr);
    auto* curse = dynamic_cast<ZuZhouBuffImpact*>(back->FindBuffImpact(kCurse));
    ASSERT_NE(curse, nullptr);
    EXPECT_EQ(curse->mAtkRate, c.older ? 0 : 50);
    engine::testing::LogCapture logs;
    EXPECT_EQ(Lost(back, [&] { ImpactHooks::EnterRound(*back); }), c.burst);
    EXPECT_EQ(logs.Mentions("rate"), c.older);
    manager->RemoveSceneObjByData(back, true, false);
    Step();
  }
}

TEST_F(SavedBuffsTest, AMarkFindsItsApplierAgainByItsKindAndHomeCell) {
  struct Case {
    const char* name;
    bool byHero;
    bool older;
    std::int32_t burst;
  };
  // 20 + 20 * 100 / 100 with the applier's physical attack of 100; 20 without an applier.
  const Case cases[] = {{"the hero", true, false, 40},
                        {"a mob", false, false, 40},
                        {"an older record", false, true, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mob* applier = c.byHero ? nullptr : Enemy(6, 12);
    Actor* maker = c.byHero ? static_cast<Actor*>(hero()) : applier;
    ASSERT_NE(maker, nullptr);
    Mob* mob = Enemy(4, 10);
    ASSERT_NE(mob, nullptr);
    ASSERT_NE(mob->AddBuff(maker, kMark, nullptr, nullptr), nullptr);
    // The applier walks away from its home before the save: its home still names it.
    if (applier) applier->SetPostion(7, 12);
    Mob* back = Reload(mob, [&](NFMsg::SceneObjDynamic& d) {
      ASSERT_EQ(d.buffs_size(), 1);
      if (c.older) {
        d.mutable_buffs(0)->clear_releasetype();
        d.mutable_buffs(0)->clear_releaseid();
      }
    });
    ASSERT_NE(back, nullptr);
    // Saved again before it is needed, the mark keeps its applier.
    NFMsg::Buff again = back->GetSceneObjDynamic()->buffs(0);
    EXPECT_EQ(again.has_releasetype(), !c.older);
    auto hurt = [&] {
      ImpactHooks::Damage(*back, nullptr, PropertyAtkType::Physical, 10, 14, false);
    };
    EXPECT_EQ(Lost(back, hurt), 10);
    EXPECT_EQ(Lost(back, hurt), 10 + c.burst);
    manager->RemoveSceneObjByData(back, true, false);
    if (applier) manager->RemoveSceneObjByData(applier, true, false);
    Step();
  }
}

}  // namespace
}  // namespace varnos::testing
