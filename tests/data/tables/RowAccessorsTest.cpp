// The small lookups the rows offer over their parsed fields.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/tables/ConfigTables.h"

namespace varnos {
namespace {

// One lookup: the level or index asked for and the ID expected, with 0 for no ID.
struct LevelCase {
  int level;
  std::int32_t expected;
};

// Levels count from 1: level 1 gives the first ID, a level below 1 gives 0, and level 9 of a
// three-rank ability gives the third, 13.
TEST(RowAccessorsTest, AbilityRanksClampToTheHighestLevel) {
  AbilityData ability;
  ability.abilityRankIDs = "11,12,13";
  ability.Init();
  EXPECT_EQ(ability.maxLearnLevel(), 3);
  for (LevelCase c : std::vector<LevelCase>{{-1, 0}, {0, 0}, {1, 11}, {3, 13}, {9, 13}})
    EXPECT_EQ(ability.GetRankID(c.level), c.expected) << c.level;

  AbilityData none;
  none.Init();
  EXPECT_EQ(none.maxLearnLevel(), 0);
  for (int level : {0, 1, 5}) EXPECT_EQ(none.GetRankID(level), 0) << level;

  AbilityData skipped;
  // Only integers take up a rank, so 13 moves up to rank 2 and the highest level is 2.
  skipped.abilityRankIDs = "11,,x,13";
  skipped.Init();
  EXPECT_EQ(skipped.maxLearnLevel(), 2);
  EXPECT_EQ(skipped.GetRankID(2), 13);
}

// Unlike ability ranks, awakenings count from 0 and do not clamp: index 3 of three entries gives
// 0.
TEST(RowAccessorsTest, PartnerAwakeningStepsByIndex) {
  PartnerData partner;
  partner.awakeIDs = "7,8,9";
  partner.Init();
  for (LevelCase c : std::vector<LevelCase>{{-1, 0}, {0, 7}, {2, 9}, {3, 0}})
    EXPECT_EQ(partner.GetAwakeID(c.level), c.expected) << c.level;
}

TEST(RowAccessorsTest, RecipeLevelAndUpgradeRows) {
  CombinData recipe;
  recipe.levelIDs = 7;
  recipe.upIDs = "501,502";
  recipe.Init();
  // The key is levelIDs * 1000 + level, so 7 and 3 give 7003.
  EXPECT_EQ(recipe.GetLevelID(3), 7003);
  EXPECT_EQ(recipe.GetLevelID(0), 7000);
  for (LevelCase c : std::vector<LevelCase>{{-1, 0}, {0, 0}, {1, 501}, {2, 502}, {3, 0}})
    EXPECT_EQ(recipe.GetUpID(c.level), c.expected) << c.level;

  CombinData huge;
  huge.levelIDs = 2147483;  // the key wraps rather than overflowing
  // The sum 2147484000 is above the 32-bit limit of 2147483647, so the expected key is
  // -2147483296.
  EXPECT_EQ(huge.GetLevelID(1000), static_cast<std::int32_t>(std::int64_t{2147483} * 1000 + 1000));
}

TEST(RowAccessorsTest, TechnologyLevelPlaceholders) {
  struct Case {
    std::int32_t id;
    std::int32_t intParam;
    std::int32_t probability;
    std::optional<std::string_view> name;
    std::optional<std::string> expected;
  };
  // IDs 1400 and 1499 show intParam divided by 1000, while 1399 and 1501 show it unchanged. The
  // probability is divided by 100, so 2550 gives 25. A name that is no known placeholder comes
  // back as it was given, and no name gives no text.
  const std::vector<Case> cases = {
      {1401, 1500, 0, "intParam", "1.5"},  // counted in thousandths
      {1499, 2000, 0, "intParam", "2"},
      {1400, 250, 0, "intParam", "0.25"},
      {1501, 1500, 0, "intParam", "1500"},
      {1399, 1500, 0, "intParam", "1500"},
      {101, 0, 2550, "probability", "25"},
      {101, 0, -150, "probability", "-1"},  // rounded toward zero
      {101, 3, 4, "maxLevel", "maxLevel"},
      {101, 3, 4, "IntParam", "IntParam"},  // names are exact
      {101, 3, 4, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    TreeLevelData level;
    level.id = c.id;
    level.intParam = c.intParam;
    level.probability = c.probability;
    EXPECT_EQ(level.GetDetail(c.name), c.expected) << c.id << " " << c.name.value_or("(none)");
  }
}

TEST(RowAccessorsTest, IntegerColumnsReadAsTheirEnumerations) {
  BagItemData item;
  item.atkType = 3;
  // The number in the column is the enumerator's own value, so 3 reads as Poison.
  EXPECT_EQ(item.propertyAtkType(), PropertyAtkType::Poison);
  GameNoticeData notice;
  notice.type = -1;
  EXPECT_EQ(notice.noticeType(), GameNoticeType::none);
  notice.type = 2;
  EXPECT_EQ(notice.noticeType(), GameNoticeType::choose);
  DialogChoiceData choice;
  choice.opType = 24;
  EXPECT_EQ(choice.dialogChoiceType(), DialogChoiceType::dreamlandHelp);
}

}  // namespace
}  // namespace varnos
