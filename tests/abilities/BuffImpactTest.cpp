/*
 * Checks a buff's record and the effect built around it: how stacked properties are computed, when
 * the change hooks run, how description placeholders are filled, and what the factory does with a
 * missing record or an unrecognised kind. Most tests go through Make, which turns a row id into a
 * record and hands that to the factory. Stacking is a separate step: the row's properties read 0
 * until UpdateProperty has run on the record, so the tests call it before they expect values.
 */
#include "abilities/BuffImpact.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/BuffImpactGet.h"
#include "data/team/BuffInfo.h"
#include "tests/abilities/AbilityTestSupport.h"

namespace varnos {
namespace {

// Sample buffs are 2970 + their kind.
constexpr std::int32_t kShuXing = 2970;

class BuffImpactTest : public ::testing::Test {
 protected:
  // The caller owns the returned effect. exSet only has to live through this call, because the
  // effect keeps a copy.
  std::unique_ptr<BuffImpact> Make(std::int32_t id, const AttributeProtectSet* exSet = nullptr) {
    return BuffImpactGet::GenerateBuffImpact(BuffInfo::NewBuffInfo(id), nullptr, exSet);
  }
  testing::AbilityWorld world;
};

TEST_F(BuffImpactTest, ARecordStartsWithOneStackAndStacksItsPropertyRow) {
  EXPECT_EQ(BuffInfo::NewBuffInfo(424242), nullptr);
  auto info = BuffInfo::NewBuffInfo(kShuXing);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->curOverlay, 1);
  EXPECT_EQ(info->curRound, 0);
  EXPECT_EQ(info->curIntParam, 0);
  EXPECT_EQ(info->GetProperty(PropertyType::PhysicalAttack), 0);
  EXPECT_TRUE(info->canOverlay());
  EXPECT_EQ(info->overlayCount(), 3);  // the row's maximum
  EXPECT_EQ(info->name(), "状态ShuXing");
  // The set is computed afresh from the row's values times the stacks, not added to the last
  // result: 3 stacks give 3 * 40 = 120, and 1 stack afterwards gives 40, not 160.
  info->UpdateProperty(3);
  EXPECT_EQ(info->GetProperty(PropertyType::PhysicalAttack), 120);
  EXPECT_EQ(info->GetProperty(PropertyType::Critical), 4500);
  info->UpdateProperty(1);
  EXPECT_EQ(info->GetProperty(PropertyType::PhysicalAttack), 40);
  info->ClearProperty();
  EXPECT_EQ(info->GetProperty(PropertyType::Critical), 0);
}

TEST_F(BuffImpactTest, TheEffectAddsItsExtraSetToTheStackedSet) {
  AttributeProtectSet extra;
  extra.SetAttributeValue(5, 7);
  auto buff = Make(kShuXing, &extra);
  ASSERT_TRUE(buff);
  extra.SetAttributeValue(5, 1000);  // copied, not shared
  buff->buffInfo->UpdateProperty(2);
  // 2 stacks * 40 + 7 = 87: the extra value counts once, not once per stack.
  EXPECT_EQ(buff->GetProperty(PropertyType::PhysicalAttack), 87);
  EXPECT_EQ(buff->overlayCount(), 1);
  EXPECT_EQ(Make(kShuXing)->GetProperty(PropertyType::PhysicalAttack), 0);
}

TEST_F(BuffImpactTest, RoundAndStackSettersRaiseTheirHookOnlyOnAChange) {
  struct Recording : BuffImpact {
    std::vector<std::string> calls;
    void OnRoundChange() override { calls.push_back("round " + std::to_string(curRound())); }
    void OnOverlayCountChange() override {
      calls.push_back("overlay " + std::to_string(overlayCount()));
    }
  } buff;
  // The record starts at round 0 with one stack, so the first two setters change nothing, and
  // neither does the repeated round 2. The hooks read the new value back, so it has to be stored
  // before they run.
  buff.SetBuffInfo(BuffInfo::NewBuffInfo(kShuXing), nullptr, nullptr);
  buff.SetCurRound(0);
  buff.SetOverlayCount(1);
  buff.SetCurRound(2);
  buff.SetCurRound(2);
  buff.SetOverlayCount(3);
  buff.SetCurIntParam(9);
  EXPECT_EQ(buff.calls, (std::vector<std::string>{"round 2", "overlay 3"}));
  EXPECT_EQ(buff.buffInfo->curIntParam, 9);
}

TEST_F(BuffImpactTest, DescriptionPlaceholders) {
  PropertyData small;
  small.id = 89;
  small.PhysicalAttack = -20;
  small.Critical = 50;
  small.MaxHp = 1;
  world.LoadSample<PropertyTable>(&PropertyData::id, {small});
  BuffData row;
  row.id = 89;
  row.propertyId = 89;
  row.desLanID = 890000;
  world.LoadSample<BuffTable>(&BuffData::id, {row});
  world.AddTexts({{890000, "{PhysicalAttack}|{Critical}|{MaxHp}|{Dodge}|{curRound}|{unknown}"}});

  auto sample = Make(kShuXing);
  // Nothing stacked yet: the attributes show nothing.
  EXPECT_EQ(sample->des(), "攻击，暴击，可叠加3层，剩余3回合");
  // Two stacks hold 2 * 1500 = 3000 critical, shown divided by 100 as 30%; one round used of 3
  // leaves 2.
  sample->buffInfo->UpdateProperty(2);
  sample->SetCurRound(1);
  EXPECT_EQ(sample->des(), "攻击+80，暴击30%，可叠加3层，剩余2回合");

  auto odd = Make(89);
  odd->buffInfo->UpdateProperty(1);
  // A negative value keeps its sign, a rate that divides down to 0 shows 0%, a flat 1 shows +1,
  // an attribute the set lacks shows nothing, rounds left of a buff without a round limit 0,
  // and a name without a name row itself.
  EXPECT_EQ(odd->des(), "-20|0%|+1||0|unknown");
  EXPECT_EQ(odd->GetDataString("hpDamage"), "0");
  EXPECT_EQ(odd->GetDataString("maxOverlay"), "0");
}

TEST_F(BuffImpactTest, AnUnknownKindLogsOnceAndActsAsAnAttributeChange) {
  BuffData row;
  row.id = 90;
  row.buffStatus = static_cast<BuffStatus>(42);
  world.LoadSample<BuffTable>(&BuffData::id, {row});
  auto first = Make(90);
  auto second = Make(90);
  ASSERT_TRUE(first && second);
  // typeid on the dereferenced pointers compares the dynamic classes exactly, so a subclass would
  // not pass.
  EXPECT_EQ(typeid(*first), typeid(*Make(kShuXing)));
  EXPECT_EQ(world.errors, std::vector<std::string>{"unknown buffStatus = 42 of the buff id = 90"});
  EXPECT_EQ(BuffImpactGet::GenerateBuffImpact(nullptr, nullptr, nullptr), nullptr);
}

}  // namespace
}  // namespace varnos
