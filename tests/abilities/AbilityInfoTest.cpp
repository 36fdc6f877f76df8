#include "data/team/AbilityInfo.h"

#include <gtest/gtest.h>

#include <string>

#include "abilities/AbilityImpact.h"
#include "abilities/AbilityImpactGet.h"
#include "tests/abilities/AbilityTestSupport.h"

namespace varnos {
namespace {

// Sample abilities are 2900 + their type.
constexpr std::int32_t kProperty = 2900;
constexpr std::int32_t kArea = 2906;
constexpr std::int32_t kAttackAddBuff = 2910;
constexpr std::int32_t kAddBuff = 2939;

class AbilityInfoTest : public ::testing::Test {
 protected:
  testing::AbilityWorld world;
};

TEST_F(AbilityInfoTest, TheLevelPicksTheRankAndItsAttributes) {
  auto info = AbilityInfo::NewAbilityInfo(kProperty, 0, nullptr);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->rankData(), nullptr);
  EXPECT_EQ(info->abilityPropertys().values().size(), 0u);
  EXPECT_EQ(info->maxLearnLevel(), 2);
  EXPECT_FALSE(info->isMaxLearnLevel());

  info->SetLevel(1);
  EXPECT_EQ(info->rankData()->id, 290001);
  EXPECT_EQ(info->abilityPropertys().GetAttributeValue(PropertyType::MaxHp), 200);
  // Above the last level the last rank serves.
  info->SetLevel(5);
  EXPECT_EQ(info->rankData()->id, 290002);
  EXPECT_EQ(info->abilityPropertys().GetAttributeValue(PropertyType::MaxHp), 350);
  EXPECT_TRUE(info->isMaxLearnLevel());
  info->SetLevel(0);
  EXPECT_EQ(info->abilityPropertys().values().size(), 0u);
  EXPECT_TRUE(world.errors.empty());
}

TEST_F(AbilityInfoTest, MissingRowsAreLoggedAndLeaveNoRank) {
  EXPECT_EQ(AbilityInfo::NewAbilityInfo(12345, 1, nullptr), nullptr);
  EXPECT_EQ(world.errors, std::vector<std::string>{"Can not find AbilityInfo id = 12345"});

  AbilityData row;
  row.id = 77;
  row.abilityRankIDs = "7701";
  world.LoadSample<AbilityTable>(&AbilityData::id, {row});
  MsgAbility msg{4200, 77, 1};
  auto info = AbilityInfo::NewAbilityInfo(msg);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->id(), 4200);
  EXPECT_EQ(info->rankData(), nullptr);
  EXPECT_EQ(world.errors.back(), "Ability ID = 77 Can not find the level = 1");
}

TEST_F(AbilityInfoTest, DescriptionsFillEveryPlaceholderFromTheSampleRows) {
  struct Case {
    std::int32_t ability;
    std::int32_t level;
    std::string want;
  };
  const Case cases[] = {
      // Rank parameters.
      {kArea, 2, "40%几率发动，数量2，比例2000，数值100至400，持续2回合"},
      // Property names with perRate and %, from the rank's property row.
      {kProperty, 1, "生命+200，闪避+10%"},
      {kProperty, 2, "生命+350，闪避+15%"},
      // The description after the last level is the last rank's.
      {kProperty, 3, "生命+350，闪避+15%"},
      // Buff parameters; the attributes come from the buff's property row.
      {kAddBuff, 1, "20%几率附加状态3回合，最多3层，每回合0点，攻击40"},
      // A buff without a property row shows 0 for an attribute.
      {kAttackAddBuff, 1, "20%几率附加状态1回合，最多0层，每回合0点，攻击0"},
      // No rank: the empty text.
      {kArea, 0, ""},
  };
  for (const Case& c : cases) {
    auto info = AbilityInfo::NewAbilityInfo(c.ability, 1, nullptr);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->GetDes(c.level), c.want) << c.ability << " at " << c.level;
  }
  auto info = AbilityInfo::NewAbilityInfo(kProperty, 2, nullptr);
  EXPECT_EQ(info->abilityPropertyDes(), "生命+350，闪避+15%");
  EXPECT_EQ(info->name(), "技能Property");
}

TEST_F(AbilityInfoTest, PlaceholdersWithoutRowsShowTheirName) {
  PropertyNameData lower;
  lower.property = "physicaldefense";  // a name row whose text differs in case only
  lower.perRate = 10;
  PropertyNameData odd;
  odd.property = "NoSuchAttribute";
  world.LoadSample<PropertyNameTable>(&PropertyNameData::property, {lower, odd});
  PropertyData attributes;
  attributes.id = 88;
  attributes.PhysicalDefense = 125;
  world.LoadSample<PropertyTable>(&PropertyData::id, {attributes});
  AbilityData row;
  row.id = 88;
  row.desLID = 880000;
  row.abilityRankIDs = "8801,8802";
  world.LoadSample<AbilityTable>(&AbilityData::id, {row});
  AbilityRankData withBuff;
  withBuff.id = 8801;
  withBuff.buffId = 99999;  // no such buff
  withBuff.propertyID = 88;
  AbilityRankData plain;
  plain.id = 8802;
  world.LoadSample<AbilityRankTable>(&AbilityRankData::id, {withBuff, plain});
  world.AddTexts({{880000,
                   "[{hpDamage}|{roundCount}|{maxOverlay}|{foo}|{NoSuchAttribute}|"
                   "{physicaldefense}] {cut"}});
  auto info = AbilityInfo::NewAbilityInfo(88, 1, nullptr);
  ASSERT_TRUE(info);
  // A missing buff row shows the buff placeholders' names; a name without a row or naming no
  // attribute shows itself; the attribute text is compared without case; an unclosed brace
  // drops the rest.
  EXPECT_EQ(info->GetDes(1), "[hpDamage|roundCount|maxOverlay|foo|NoSuchAttribute|12] ");
  // No property row at all: an attribute placeholder shows 0.
  EXPECT_EQ(info->GetDes(2), "[hpDamage|roundCount|maxOverlay|foo|NoSuchAttribute|0] ");
}

class AbilityFactoryTest : public AbilityInfoTest {
 protected:
  // An ability row of the type at level 1 with the ranks of the Area sample.
  std::shared_ptr<AbilityInfo> OfType(int type) {
    AbilityData row;
    row.id = 5000 + type;
    row.abilityType = static_cast<AbilityType>(type);
    row.abilityRankIDs = "290061,290062";
    world.LoadSample<AbilityTable>(&AbilityData::id, {row});
    return AbilityInfo::NewAbilityInfo(row.id, 1, nullptr);
  }
};

TEST_F(AbilityFactoryTest, PropertyAbilitiesHaveNoEffectAndUnknownTypesLogOnce) {
  EXPECT_EQ(AbilityImpactGet::GenerateAbilityImpact(OfType(0), nullptr), nullptr);
  EXPECT_EQ(AbilityImpactGet::GenerateAbilityImpact(nullptr, nullptr), nullptr);
  EXPECT_TRUE(world.errors.empty());

  // Type 16 has no class; neither has a value outside the enumeration.
  auto sixteen = OfType(16);
  auto first = AbilityImpactGet::GenerateAbilityImpact(sixteen, nullptr);
  ASSERT_TRUE(first);
  EXPECT_EQ(typeid(*first), typeid(AbilityImpact));
  EXPECT_EQ(world.errors, std::vector<std::string>{"can not find the abilityDaShuOne id = 5016"});
  EXPECT_TRUE(AbilityImpactGet::GenerateAbilityImpact(sixteen, nullptr));
  EXPECT_EQ(world.errors.size(), 1u);
  EXPECT_TRUE(AbilityImpactGet::GenerateAbilityImpact(OfType(75), nullptr));
  EXPECT_EQ(world.errors.back(), "can not find the ability75 id = 5075");
}

TEST_F(AbilityFactoryTest, EveryTypeMakesAnEffectThatReadsTheCurrentRank) {
  for (int type = 1; type < 60; ++type) {
    SCOPED_TRACE(type);
    auto info = OfType(type);
    auto impact = AbilityImpactGet::GenerateAbilityImpact(info, nullptr);
    ASSERT_TRUE(impact);
    EXPECT_EQ(impact->abilityInfo, info);
    EXPECT_EQ(impact->intParam(), 50);
  }
  auto info = OfType(1);
  auto impact = AbilityImpactGet::GenerateAbilityImpact(info, nullptr);
  // The numbers follow the level without remaking the effect.
  info->SetLevel(0);
  EXPECT_EQ(impact->intParam(), 0);
  EXPECT_EQ(impact->stringParam(), "");
  EXPECT_FALSE(impact->IsProbability());
  info->SetLevel(2);
  EXPECT_EQ(impact->intParam(), 100);
  EXPECT_EQ(impact->maxIntParam(), 400);
  EXPECT_EQ(impact->probability(), 40);
}

TEST_F(AbilityFactoryTest, RemovingAnAbilityClearsItsAttributesBeforeItsDisableHook) {
  struct Recording : AbilityImpact {
    std::vector<std::string> calls;
    void OnAbilityActive() override { calls.push_back("active"); }
    void OnAbilityDisable() override {
      calls.push_back("disable with " + std::to_string(propertySet.values().size()));
    }
  } impact;
  impact.propertySet.SetAttributeValue(5, 30);
  EXPECT_EQ(impact.GetProperty(PropertyType::PhysicalAttack), 30);
  impact.RemoveAbility();
  EXPECT_EQ(impact.calls, std::vector<std::string>{"disable with 0"});
  EXPECT_EQ(impact.GetProperty(PropertyType::PhysicalAttack), 0);
}

}  // namespace
}  // namespace varnos
