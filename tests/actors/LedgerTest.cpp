/*
 * Checks the arithmetic and clamping of the tally book, the provisional ledger that planning
 * writes to, and how it stays apart from a target's real hit points. Most tests use one bare
 * target without a map: attributes go into its basic and additional sets, buff rows into the book,
 * and the sums are read back. The sleep and lock-on tests need mobs on the fixture's map instead.
 * The lock-on state is shared by all tests, so whoever sets it has to clear it again.
 */
#include <gtest/gtest.h>

#include <functional>

#include "actors/Target.h"
#include "platform/objects/GameObject.h"
#include "render/canvas/SpriteCanvas.h"
#include "tests/actors/ActorFixture.h"

namespace varnos {

// Sets the marker nothing in the client sets yet.
struct TargetTestAccess {
  // Writes both references straight into the shared state of Target. They outlast the caller,
  // which therefore ends with ClearTarget.
  static void Lock(SceneObj* obj, SpriteCanvas* marker) {
    Target::State& s = Target::state_.get();
    s.sceneObj = engine::Ref<SceneObj>(obj);
    s.spriteCanvas = engine::Ref<SpriteCanvas>(marker);
  }
};

}  // namespace varnos

namespace varnos::testing {
namespace {

class LedgerTest : public ActorTest {
 protected:
  LedgerTest() {
    target.basics.SetAttributeValue(PropertyType::MaxHp, 1200);
    // The book reads its limits from the target, for instance the maximum that curHp is clamped
    // to, so the two are tied before any test runs.
    target.tallyBook.SetLifeTarget(&target);
  }
  PartsTarget target;
  // Declared after target because it refers to a member of it.
  TallyBook& book = target.tallyBook;
};

TEST_F(LedgerTest, CombatValueAddsRatesAndBuffSumsWithTruncation) {
  struct Case {
    std::int32_t basic, rate, additional, buffRate, buff, expected;
  };
  // The value is basic + basic * (rate + buffRate) / 10000 + additional + buff. In the first case
  // that is 1000 + 300 + 50 + 20 = 1370. The rate part is cut towards zero by itself: 999 * -1 /
  // 10000 gives 0 and not -1, so 999 stays, and 3 * 2500 / 10000 gives 0, so only the 7 is added.
  for (Case c : {Case{1000, 2500, 50, 500, 20, 1370}, Case{999, -1, 0, 0, 0, 999},
                 Case{3, 2500, 7, 0, 0, 10}}) {
    target.basics.SetAttributeValue(PropertyType::PhysicalAttack, c.basic);
    target.additional.SetAttributeValue(PropertyType::PhysicalAttackRate, c.rate);
    target.additional.SetAttributeValue(PropertyType::PhysicalAttack, c.additional);
    // Drops the buff sums of the case before, which would otherwise count towards this one.
    book.ResetTallyBook();
    // The provisional sums come from a buff row's property row.
    PropertyData sums;
    sums.id = 90;
    sums.PhysicalAttackRate = c.buffRate;
    sums.PhysicalAttack = c.buff;
    sums.Init();
    Load<PropertyTable>({sums});
    BuffData buff;
    buff.id = 90;
    buff.propertyId = 90;
    Load<BuffTable>({buff});
    book.AddBuffProperty(90, 1);
    EXPECT_EQ(book.GetProperty(PropertyType::PhysicalAttack), c.expected) << c.basic;
  }
  // An attribute that nobody set reads as 0, and so does an attack type outside the enum.
  EXPECT_EQ(book.GetPoJia(PropertyAtkType::Fire), 0);
  EXPECT_EQ(book.GetAtk(static_cast<PropertyAtkType>(9)), 0);
}

TEST_F(LedgerTest, HitPointsClampToTheMaximumWhichFeignedDeathCutsToAFifth) {
  book.set_curHp(5000);
  EXPECT_EQ(book.curHp(), 1200);
  book.set_curHp(-30);
  EXPECT_EQ(book.curHp(), 0);
  EXPECT_TRUE(book.isDeath());
  book.set_isSpuriousDeath(true);
  // 1200 / 5 = 240. The flag sits in the book, yet it lowers the maximum that the target itself
  // reports.
  EXPECT_EQ(target.maxHp(), 240);
  book.set_curHp(500);
  EXPECT_EQ(book.curHp(), 240);
  target.basics.SetAttributeValue(PropertyType::MaxHp, 3);
  // 3 / 5 would be cut to 0; the maximum never falls below 1.
  EXPECT_EQ(target.maxHp(), 1);
}

TEST_F(LedgerTest, ProvisionalStacksCountAndSwitchTheStatusFlag) {
  book.AddBuffProperty(kStackBuff, 3);
  EXPECT_EQ(book.GetBuffOverlay(kStackBuff), 3);
  // Each stack brings the row's 10 attack: 3 * 10 = 30.
  EXPECT_EQ(book.buffProperty().GetAttributeValue(PropertyType::PhysicalAttack), 30);

  // Taking a stack off that is not held changes nothing, flags included.
  book.RemoveBuffCount(kStunBuff, 1);
  EXPECT_FALSE(book.isImmobility());
  book.AddBuffProperty(kStunBuff, 1);
  book.RemoveBuffCount(kStunBuff, 1);
  EXPECT_EQ(book.GetBuffOverlay(kStunBuff), 0);
  // Taking off the last stack by count leaves the status flag on; RemoveBuff is what clears it,
  // and only while a stack is held.
  EXPECT_TRUE(book.isImmobility());
  // With no stack held, removing leaves the flag on.
  book.RemoveBuff(kStunBuff);
  EXPECT_TRUE(book.isImmobility());
  book.AddBuffProperty(kStunBuff, 1);
  book.RemoveBuff(kStunBuff);
  EXPECT_FALSE(book.isImmobility());

  // All three stacks go in one call, together with their 30 attack.
  book.RemoveBuff(kStackBuff);
  EXPECT_EQ(book.GetBuffOverlay(kStackBuff), 0);
  EXPECT_EQ(book.buffProperty().GetAttributeValue(PropertyType::PhysicalAttack), 0);
}

TEST_F(LedgerTest, AMissingBuffRowIsLoggedAndChangesNothing) {
  book.AddBuffProperty(77, 2);
  EXPECT_EQ(book.GetBuffOverlay(77), 0);
  EXPECT_EQ(book.buffProperty().Count(), 0);
  // Asserted first, because back() on an empty list is undefined.
  ASSERT_FALSE(log.errors().empty());
  EXPECT_EQ(log.errors().back(), "Can't find buffData :77");
}

TEST_F(LedgerTest, HitPointWritesClampAndReportOnlyChanges) {
  book.ResetTallyBook();
  std::vector<std::tuple<PropertyName, int, int>> reports;
  target.actionPropertyChange.Add(
      [&](PropertyName n, std::int32_t o, std::int32_t v) { reports.emplace_back(n, o, v); });
  // Three writes make two reports. 5000 is clamped to 1200 and reported as 0 to 1200, the second
  // 1200 changes nothing, and -4 is clamped to 0. Old and new are both clamped values.
  target.set_hp(5000);
  target.set_hp(1200);
  target.set_hp(-4);
  EXPECT_EQ(reports, (std::vector<std::tuple<PropertyName, int, int>>{
                         {PropertyName::hp, 0, 1200}, {PropertyName::hp, 1200, 0}}));
}

TEST_F(LedgerTest, PlanningBooksTheLedgerWithoutTouchingTheRealHitPoints) {
  target.basics.SetAttributeValue(PropertyType::MaxHp, 1000);
  target.basics.SetAttributeValue(PropertyType::ZhiLiao, 20);
  target.basics.SetAttributeValue(PropertyType::ZhiLiaoRate, 5000);
  target.set_hp(100);
  book.set_curHp(100);
  target.PerformRecovery(10, 50, 14);
  // The heal is 245: a tenth of the 1000 maximum plus 50 makes 150, raised by half to 225, plus
  // 20. Added to 100 it gives 345.
  EXPECT_EQ(book.curHp(), 345);
  EXPECT_EQ(target.hp(), 100);

  target.PerformDamage(nullptr, PropertyAtkType::Fire, 0, 14, false);
  EXPECT_EQ(book.curHp(), 345);
  target.PerformDamage(nullptr, PropertyAtkType::Fire, 45, 14, false);
  EXPECT_EQ(book.curHp(), 300);
  // More than the 300 left, so the ledger stops at 0 and counts as dead.
  target.PerformHp(-400, HurtText::TextColorType::phy, HurtText::MoveType::Middle, 14);
  EXPECT_TRUE(book.isDeath());
  // A dead target is healed no more.
  EXPECT_EQ(target.PerformRecovery(100, 0, 14), nullptr);
  EXPECT_EQ(book.curHp(), 0);
}

TEST_F(LedgerTest, DamageWakesTheSleepersAroundTheTargetOnly) {
  Mob* hurt = NewMob(4, 8);
  Mob* near1 = NewMob(5, 9);
  Mob* near2 = NewMob(3, 8);
  // Two columns from the hurt mob; the other two stand on cells that touch its own, one of them
  // diagonally.
  Mob* far = NewMob(6, 8);
  for (Mob* m : {hurt, near1, near2, far}) {
    ASSERT_NE(m, nullptr) << ::testing::PrintToString(log.errors());
    m->tallyBook.set_isSleep(true);
  }
  // The qualified name runs the base version and bypasses any override in Mob.
  hurt->LifeTarget::PerformDamage(nullptr, PropertyAtkType::Physical, 10, 14, false);
  EXPECT_FALSE(hurt->tallyBook.isSleep());
  EXPECT_FALSE(near1->tallyBook.isSleep());
  EXPECT_FALSE(near2->tallyBook.isSleep());
  EXPECT_TRUE(far->tallyBook.isSleep());
}

// Unlocking another object keeps the marker; unlocking the locked one gives its marker back
// and keeps the object; clearing and the map's teardown forget both.
TEST_F(LedgerTest, TheLockOnMarkerGoesWithItsObjectAndWithTheMap) {
  Mob* locked = NewMob(4, 8);
  Mob* other = NewMob(5, 9);
  ASSERT_TRUE(locked && other);
  struct Case {
    const char* what;
    std::function<void()> act;
    bool keepsObject, keepsMarker;
  };
  // The teardown has to stay last, since the cases before it still need both mobs.
  const Case cases[] = {
      {"another object unlocked", [&] { Target::UnLockTarget(other); }, true, true},
      {"the locked object unlocked", [&] { Target::UnLockTarget(locked); }, true, false},
      {"cleared", [] { Target::ClearTarget(); }, false, false},
      {"the map torn down", [&] { manager->Destory(); }, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* marker = engine::GameObject::Create("marker")->AddComponent<SpriteCanvas>();
    TargetTestAccess::Lock(locked, marker);
    ASSERT_EQ(Target::sceneObj(), locked);
    c.act();
    EXPECT_EQ(Target::sceneObj() == locked, c.keepsObject);
    EXPECT_EQ(Target::spriteCanvas() == marker, c.keepsMarker);
    // A marker that is given up must leave null behind, not just some other marker.
    if (!c.keepsMarker) {
      EXPECT_EQ(Target::spriteCanvas(), nullptr);
    }
    Target::ClearTarget();
  }
}

}  // namespace
}  // namespace varnos::testing
