#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/team/CombinInfo.h"
#include "tests/features/items/ItemsTestSupport.h"

namespace varnos::testing {
namespace {

class CombinInfoTest : public ItemsTest {
 protected:
  CombinInfoTest() { bombRow = ItemInfo::NewItemInfo(kBomb)->bagItemData(); }
  std::string Des(const std::string& text, std::int32_t level, std::int32_t described) {
    texts.texts[bombRow.desLid] = text;
    auto recipe = CombinInfo::NewCombinInfo(1, level, 1);
    return recipe->GetDes(bombRow, described);
  }
  BagItemData bombRow;
};

TEST_F(CombinInfoTest, LevelAndUpgradeRules) {
  struct Case {
    std::int32_t recipe, level, up;
    bool canLevel, canUp;
    std::int32_t maxLevel;
  };
  const Case cases[] = {
      {1, 1, 1, true, false, 2},   // below the stage's cap
      {1, 2, 1, false, true, 2},   // at the cap of stage 1 of 3
      {1, 3, 2, false, true, 3},   // at the cap of stage 2 of 3
      {1, 4, 3, false, false, 4},  // the last stage
      {1, 1, 4, false, false, 1},  // a stage past the list has no row
      {2, 1, 1, false, false, 1},  // no upgrade ids at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.recipe) + " level " + std::to_string(c.level) + " stage " +
                 std::to_string(c.up));
    auto recipe = CombinInfo::NewCombinInfo(c.recipe, c.level, c.up);
    EXPECT_EQ(recipe->CanLevel(), c.canLevel);
    EXPECT_EQ(recipe->CanUp(), c.canUp);
    EXPECT_EQ(recipe->maxLevel(), c.maxLevel);
  }
  auto bare = CombinInfo::NewCombinInfo(2, 1, 1);
  EXPECT_EQ(bare->GetUpParam(1, ParamType::intParam), 0);
  auto recipe = CombinInfo::NewCombinInfo(1, 4, 2);
  EXPECT_EQ(recipe->GetCombinLevelData(4)->id, 12004);
  EXPECT_EQ(recipe->GetParam(ParamType::intParam), 120);
  EXPECT_EQ(recipe->GetUpParam(2, ParamType::probabilityParam), 30);
  // An upgrade row has no count, round or range column.
  EXPECT_EQ(recipe->GetUpParam(2, ParamType::countParam), 0);
  EXPECT_EQ(recipe->itemInfo()->configId(), kBomb);
  EXPECT_EQ(CombinInfo::NewCombinInfo(404, 1, 1), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Error, "Can not find the Combin id = 404"), 1u);
}

TEST_F(CombinInfoTest, DescriptionFillsEachPlaceholder) {
  struct Case {
    const char* text;
    const char* des;
  };
  texts.texts[88] = "Physical|Fire";
  texts.texts[1000 + kBomb] = "Fire bomb";
  const Case cases[] = {
      {"{probability}/{intParam}/{rateParam}/{countParam}/{rangeParam}/{roundParam}",
       "20/60/500/2/3/2"},
      {"{atkTypeDamageName}", "Fire"},
      // The fire attack has no name row here: its member name.
      {"{atkTypePropertyName}", "FireAttack"},
      {"{buffRoundCount} {hpDamage} {hpDamagePercent}", "3 25 7"},
      {"{targetItemName}", "Fire bomb"},
      // The recipe's own level, whatever level is described.
      {"level {level}", "level 1"},
      {"{MaxHp} and {Critical}", "500 and 15%"},
      {"{nothing} {}", "?? ??"},
      {"no braces", "no braces"},
      // A "}" without its "{" repeats the name before it.
      {"{intParam}, again}", "60, again60"},
      {"} first", "?? first"},
  };
  for (const Case& c : cases) EXPECT_EQ(Des(c.text, 1, 2), c.des) << c.text;
}

TEST_F(CombinInfoTest, UpgradeListGrowsWithTheStage) {
  auto recipe = CombinInfo::NewCombinInfo(1, 1, 1);
  EXPECT_EQ(recipe->GetUpDes(), "");
  recipe->up = 3;
  EXPECT_EQ(recipe->GetUpDes(), "1.Throws 1 more\n2.Costs 3 less");
}

}  // namespace
}  // namespace varnos::testing
