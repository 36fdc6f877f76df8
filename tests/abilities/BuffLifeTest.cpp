#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "abilities/BuffImpact.h"
#include "abilities/ImpactHooks.h"
#include "abilities/ZuZhouBuffImpact.h"
#include "tests/abilities/ActorMapFixture.h"

namespace varnos {
namespace {

using P = PropertyType;

constexpr std::int32_t kShuXing = 2970;  // stacks up to 3, 3 rounds by turns
constexpr std::int32_t kXuanYun = 2971;  // does not stack, 1 round
constexpr std::int32_t kHpDamage = 2979;
constexpr std::int32_t kLifeTurn = 2976;  // no round limit
constexpr std::int32_t kZuZhou = 2983;

// A buff of the round type with one round, id 2990 + the type.
BuffData Counted(BuffRoundType type) {
  BuffData row;
  row.id = 2990 + static_cast<int>(type);
  row.roundType = static_cast<int>(type);
  row.roundCount = 1;
  row.buffType = row.id;
  return row;
}

class BuffLifeTest : public ::testing::Test {
 protected:
  BuffLifeTest() {
    std::vector<BuffData> extra;
    for (int t = 0; t <= 8; ++t) extra.push_back(Counted(static_cast<BuffRoundType>(t)));
    map.rows->LoadSample<BuffTable>(&BuffData::id, std::move(extra));
    // The hitter always strikes critically; nobody dodges unless the test says so.
    hitter = map.AddActor(3, 3, {{P::MaxHp, 100}, {P::PhysicalAttack, 10}, {P::Critical, 10000}},
                          AttackTargetCamp::partner);
    hurt = map.AddActor(3, 4, {{P::MaxHp, 100}});
  }

  testing::ActorMapFixture map;
  testing::ScriptedRolls rolls;
  Actor* hitter = nullptr;
  Actor* hurt = nullptr;
};

TEST_F(BuffLifeTest, StackingBuffsGainStacksAndRestartTheirRounds) {
  BuffImpact* first = hurt->AddBuff(nullptr, kShuXing);
  first->SetCurRound(2);
  EXPECT_EQ(hurt->AddBuff(nullptr, kShuXing), first);
  EXPECT_EQ(first->overlayCount(), 2);
  EXPECT_EQ(first->curRound(), 0);
  hurt->AddBuff(nullptr, kShuXing);
  first->SetCurRound(1);
  // At its maximum: no stack, but the rounds restart.
  EXPECT_EQ(hurt->AddBuff(nullptr, kShuXing), first);
  EXPECT_EQ(first->overlayCount(), 3);
  EXPECT_EQ(first->curRound(), 0);
  EXPECT_EQ(hurt->buffImpacts.size(), 1u);
  EXPECT_EQ(hurt->tallyBook.GetProperty(P::PhysicalAttack), 120);

  // A buff that does not stack is added again as a second instance.
  BuffImpact* stun = hurt->AddBuff(nullptr, kXuanYun);
  EXPECT_NE(hurt->AddBuff(nullptr, kXuanYun), stun);
  EXPECT_EQ(hurt->buffImpacts.size(), 3u);
  // A row that does not exist adds nothing.
  EXPECT_EQ(hurt->AddBuff(nullptr, 424242), nullptr);
}

TEST_F(BuffLifeTest, EachRoundTypeIsCountedOnItsEventAndWhoseItIs) {
  using T = BuffRoundType;
  struct Case {
    T type;
    bool onHitter;  // whose buff counts
    std::function<void()> event;
  };
  auto strike = [this] { ImpactHooks::Strike(*hitter, *hurt, PropertyAtkType::Physical, 100, 0); };
  auto dodged = [this] {
    static_cast<testing::TestInfo&>(*hurt->actorInfo).SetBase(P::Dodge, 10000);
    hurt->ResetTallyBook();
    ImpactHooks::Strike(*hitter, *hurt, PropertyAtkType::Physical, 100, 0);
    static_cast<testing::TestInfo&>(*hurt->actorInfo).SetBase(P::Dodge, 0);
  };
  const Case cases[] = {
      {T::turn, true, [this] { ImpactHooks::ExitRound(*hitter); }},
      {T::hit, false, strike},
      {T::attack, true, strike},
      {T::dodge, false, dodged},
      {T::bedodge, true, dodged},
      {T::critical, true, strike},
      {T::becritical, false, strike},
      {T::move, true, [this] { ImpactHooks::Move(*hitter); }},
      {T::killactor, true, [this] { ImpactHooks::Kill(*hitter, *hurt); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::EnumName(c.type));
    Actor* owner = c.onHitter ? hitter : hurt;
    Actor* other = c.onHitter ? hurt : hitter;
    std::int32_t id = 2990 + static_cast<int>(c.type);
    // The same buff on the other side and a buff of a type no event here counts stay.
    std::int32_t otherType = 2990 + static_cast<int>(c.type == T::move ? T::turn : T::move);
    owner->AddBuff(nullptr, id);
    owner->AddBuff(nullptr, otherType);
    other->AddBuff(nullptr, id);
    hurt->set_hp(100);
    hurt->ResetTallyBook();
    c.event();
    EXPECT_FALSE(owner->HasBuff(id));
    EXPECT_TRUE(owner->HasBuff(otherType));
    EXPECT_TRUE(other->HasBuff(id));
    owner->RemoveAllBuff();
    other->RemoveAllBuff();
  }
}

TEST_F(BuffLifeTest, BuffsWithoutARoundLimitAreNeverCounted) {
  BuffImpact* life = hitter->AddBuff(nullptr, kLifeTurn);
  for (int i = 0; i < 5; ++i) ImpactHooks::ExitRound(*hitter);
  EXPECT_EQ(life->curRound(), 0);
  EXPECT_TRUE(hitter->HasBuff(kLifeTurn));
  EXPECT_EQ(life->GetDataString("curRound"), "0");
}

TEST_F(BuffLifeTest, ANewBuffRemovesTheOlderBuffOfItsRemoveTypeButNeverItself) {
  BuffData oldOne;
  oldOne.id = 71;
  oldOne.buffType = 7;
  BuffData purger;  // removes type 7
  purger.id = 72;
  purger.buffType = 8;
  purger.removeBuffType = 7;
  BuffData self;  // of type 9, removing type 9
  self.id = 73;
  self.buffType = 9;
  self.removeBuffType = 9;
  map.rows->LoadSample<BuffTable>(&BuffData::id, {oldOne, purger, self});

  hurt->AddBuff(nullptr, 71);
  hurt->AddBuff(nullptr, 71);
  hurt->AddBuff(nullptr, 72);
  // The first of the type goes.
  EXPECT_EQ(hurt->buffImpacts.size(), 2u);
  EXPECT_TRUE(hurt->HasBuff(71));
  // Alone of its type it stays; added again, the older one goes and the new one stays.
  BuffImpact* first = hurt->AddBuff(nullptr, 73);
  EXPECT_TRUE(hurt->HasBuff(73));
  BuffImpact* second = hurt->AddBuff(nullptr, 73);
  EXPECT_EQ(hurt->FindBuffImpact(73), second);
  EXPECT_NE(first, second);
  EXPECT_EQ(hurt->buffImpacts.size(), 3u);
}

TEST_F(BuffLifeTest, TimedBuffsAreSavedAndRestoredWithTheirCounters) {
  BuffImpact* stacked = hurt->AddBuff(nullptr, kShuXing);
  hurt->AddBuff(nullptr, kShuXing);
  stacked->SetCurRound(1);
  BuffParams atk{{"atk", 50}};
  hurt->AddBuff(nullptr, kHpDamage, nullptr, &atk);
  hurt->AddBuff(nullptr, kLifeTurn);  // no round limit: not saved
  NFMsg::SceneObjDynamic record = *hurt->GetSceneObjDynamic();
  ASSERT_EQ(record.buffs_size(), 2);

  Actor* restored = map.AddActor(8, 8, {{P::MaxHp, 100}}, AttackTargetCamp::enemy, &record);
  ASSERT_EQ(restored->buffImpacts.size(), 2u);
  struct Want {
    std::int32_t id, round, overlay, intParam;
  };
  const Want wants[] = {{kShuXing, 1, 2, 0}, {kHpDamage, 0, 1, 50}};
  for (const Want& w : wants) {
    SCOPED_TRACE(w.id);
    BuffImpact* buff = restored->FindBuffImpact(w.id);
    ASSERT_TRUE(buff);
    EXPECT_EQ(buff->curRound(), w.round);
    EXPECT_EQ(buff->overlayCount(), w.overlay);
    EXPECT_EQ(buff->curIntParam(), w.intParam);
    EXPECT_EQ(buff->releaseActor.get(), nullptr);
  }
  // The restored stacks count in the attributes.
  EXPECT_EQ(restored->tallyBook.GetProperty(P::PhysicalAttack), 80);

  // A saved buff whose row is gone is skipped and logged.
  NFMsg::SceneObjDynamic broken;
  broken.add_buffs()->set_buffid(424242);
  map.AddActor(9, 9, {{P::MaxHp, 100}}, AttackTargetCamp::enemy, &broken);
  EXPECT_EQ(map.world.errors.back(), "why init NFMsg.Buff erro !! = 424242");
}

TEST_F(BuffLifeTest, ACurseOfAnOlderSaveBurstsWithoutTheBombsNumbersAndSaysSo) {
  BuffData row = *BuffInfo::NewBuffInfo(kZuZhou)->buffDataPtr();
  row.id = 94;
  row.roundCount = 5;  // saved only with a round limit
  row.intParam = 0;
  map.rows->LoadSample<BuffTable>(&BuffData::id, {row});
  BuffParams bomb{{"damge", 100}, {"rate", 50}, {"fixdamge", 10}};
  hurt->AddBuff(nullptr, 94, nullptr, &bomb);
  NFMsg::SceneObjDynamic record = *hurt->GetSceneObjDynamic();
  // Written before the curse kept the numbers of its bomb.
  NFMsg::Buff& saved = *record.mutable_buffs(0);
  saved.clear_atkdamge();
  saved.clear_atkrate();
  saved.clear_atkfixdamge();
  saved.clear_baozhadamge();
  saved.clear_curhpdamge();
  Actor* restored = map.AddActor(8, 8, {{P::MaxHp, 100}}, AttackTargetCamp::enemy, &record);
  auto* curse = static_cast<ZuZhouBuffImpact*>(restored->FindBuffImpact(94));
  ASSERT_TRUE(curse);
  EXPECT_EQ(curse->mAtkRate, 0);
  map.world.errors.clear();
  EXPECT_TRUE(ImpactHooks::EnterRound(*restored));
  // hpDamage alone: the quotient of the missing rate counts as 0.
  EXPECT_EQ(restored->tallyBook.curHp(), 60);
  EXPECT_EQ(map.world.errors,
            std::vector<std::string>{"buff id = 94: rate is 0, the quotient counts as 0"});
}

}  // namespace
}  // namespace varnos
