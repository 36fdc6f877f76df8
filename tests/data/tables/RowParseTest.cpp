// Parsing of the packed columns by the rows' Init.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/tables/ConfigTables.h"
#include "tests/support/base/StorageFixtures.h"

namespace varnos {
namespace {

using engine::LogType;
using engine::testing::LogCapture;
using IntList = std::vector<std::int32_t>;
using IntDic = OrderedMap<std::int32_t, std::int32_t>;

// Fills one packed column of a fresh row, runs Init and reads the parsed field back.
struct ListColumn {
  const char* column;
  std::function<IntList(const std::string&)> parse;
};

// Builds the parse step for one list column. A new row is made on each call, so no text can affect
// the next. get turns whatever the row offers, a vector, an optional or a pointer, into a list by
// value, as the row is gone when the call returns.
template <class Row, class Get>
std::function<IntList(const std::string&)> ParseList(std::string Row::*column, Get get) {
  return [column, get](const std::string& text) {
    Row row;
    row.*column = text;
    row.Init();
    return get(row);
  };
}

const std::vector<ListColumn>& ListColumns() {
  static const std::vector<ListColumn> columns = {
      {"CombinData.upIDs",
       ParseList(&CombinData::upIDs, [](const CombinData& r) { return r.combinUpList(); })},
      {"ShopData.items",
       ParseList(&ShopData::items, [](const ShopData& r) { return r.itemList(); })},
      {"DialogData.opStr",
       ParseList(&DialogData::opStr, [](const DialogData& r) { return r.opList(); })},
      {"AbilityData.abilityRankIDs",
       ParseList(&AbilityData::abilityRankIDs,
                 [](const AbilityData& r) { return r.mListRanks.value_or(IntList{}); })},
      {"GameDialogData.partnerID", ParseList(&GameDialogData::partnerID,
                                             [](const GameDialogData& r) {
                                               // partnerList() is null when the column was empty,
                                               // so null is read as an empty list here; the test of
                                               // the optional lists tells the two apart.
                                               return r.partnerList() ? *r.partnerList()
                                                                      : IntList{};
                                             })},
  };
  return columns;
}

TEST(RowParseTest, CommaListsDropEmptyFieldsAndSkipNonIntegers) {
  struct Case {
    const char* text;
    IntList expected;
  };
  // An entry is kept only if the whole of it is a 32-bit integer, with spaces around it allowed: "
  // 9 " gives 9, while x, "1;2" and 99999999999 are dropped and their neighbours stay.
  const std::vector<Case> cases = {
      {"3,,x,7", {3, 7}},
      {"12,15,30", {12, 15, 30}},
      {"", {}},
      {",,", {}},
      {"-4,0, 9 ", {-4, 0, 9}},
      {"1;2,3", {3}},  // "1;2" is no integer
      {"99999999999,5", {5}},
  };
  LogCapture log;
  for (const ListColumn& column : ListColumns()) {
    for (const Case& c : cases)
      EXPECT_EQ(column.parse(c.text), c.expected) << column.column << " \"" << c.text << "\"";
  }
  EXPECT_EQ(log.Count(LogType::Error), 0);  // lenient: nothing to report
}

// A partner's awakenings and abilities are read by their place in the list: an entry that is no
// integer leaves the list empty, with a line, rather than moving the later ones up a place.
TEST(RowParseTest, APartnersPlacedListsAreWholeOrEmpty) {
  // logged says whether an error line is expected; it goes with a list emptied by a bad entry, not
  // with an empty column.
  struct Case {
    const char* text;
    IntList expected;
    bool logged;
  };
  const Case cases[] = {
      {"12,15,30", {12, 15, 30}, false},
      {"3,,7", {3, 7}, false},  // empty fields hold no place
      {"", {}, false},
      {"3,x,7", {}, true},
      {"1;2,3", {}, true},
      {"99999999999,5", {}, true},
  };
  const ListColumn columns[] = {
      {"PartnerData.awakeIDs",
       ParseList(&PartnerData::awakeIDs, [](const PartnerData& r) { return r.mListAwakeID; })},
      {"PartnerData.abilitys",
       ParseList(&PartnerData::abilitys, [](const PartnerData& r) { return r.abilityList(); })},
  };
  for (const ListColumn& column : columns) {
    for (const Case& c : cases) {
      LogCapture log;
      EXPECT_EQ(column.parse(c.text), c.expected) << column.column << " \"" << c.text << "\"";
      EXPECT_EQ(log.Count(LogType::Error) > 0, c.logged) << column.column << " \"" << c.text;
    }
  }
}

// Fills one pair-list column of a fresh row, runs Init and reads the dictionary back.
struct DicColumn {
  // Written as row class, dot, field: the test of the error report splits it at the dot and looks
  // for both in the message.
  const char* column;
  std::function<IntDic(const std::string&)> parse;
};

template <class Row>
std::function<IntDic(const std::string&)> ParseDic(std::string Row::*column, IntDic Row::*parsed) {
  return [column, parsed](const std::string& text) {
    Row row;
    row.id = 42;
    row.*column = text;
    row.Init();
    return row.*parsed;
  };
}

const std::vector<DicColumn>& DicColumns() {
  static const std::vector<DicColumn> columns = {
      {"PartnerAwakeData.items", ParseDic(&PartnerAwakeData::items, &PartnerAwakeData::costMat)},
      {"PartnerQualityData.items",
       ParseDic(&PartnerQualityData::items, &PartnerQualityData::costMat)},
      {"SummonData.mobid", ParseDic(&SummonData::mobid, &SummonData::dicGen)},
      {"AbilityRankData.needItem", ParseDic(&AbilityRankData::needItem, &AbilityRankData::costMat)},
      {"CombinData.needItem", ParseDic(&CombinData::needItem, &CombinData::costMat)},
      {"CombinLevelData.needItem", ParseDic(&CombinLevelData::needItem, &CombinLevelData::costMat)},
      {"CombinUpData.needItem", ParseDic(&CombinUpData::needItem, &CombinUpData::costMat)},
  };
  return columns;
}

TEST(RowParseTest, PairListsSkipShortPairsAndKeepTheLaterValue) {
  struct Case {
    const char* text;
    IntDic expected;
  };
  // In the first text 5 is set to 1, the empty part and the lone 6 are skipped, and the second 5
  // replaces 1 with 4, so one entry remains.
  const std::vector<Case> cases = {
      {"5,1;;6;5,4", {{5, 4}}},
      {"101,2;102,5", {{101, 2}, {102, 5}}},
      {"", {}},
      {"7,1,9", {{7, 1}}},  // parts after the second are ignored
      {"3,1;2,2;3,3", {{3, 3}, {2, 2}}},
  };
  LogCapture log;
  for (const DicColumn& column : DicColumns()) {
    for (const Case& c : cases)
      EXPECT_EQ(column.parse(c.text), c.expected) << column.column << " \"" << c.text << "\"";
  }
  EXPECT_EQ(log.Count(LogType::Error), 0);
}

// Unlike a short pair, a pair with a bad number costs the whole dictionary: in "1,2;x,3" the valid
// 1 is dropped too. 4.5 and 99999999999 show that a fraction and a number beyond 32 bits also
// count as bad.
TEST(RowParseTest, APairThatIsNoIntegerLeavesTheDictionaryEmptyAndIsReported) {
  for (const DicColumn& column : DicColumns()) {
    for (const char* text : {"1,2;x,3", "1,2;3,4.5", "1,99999999999"}) {
      LogCapture log;
      EXPECT_TRUE(column.parse(text).empty()) << column.column << " \"" << text << "\"";
      ASSERT_EQ(log.Count(LogType::Error), 1) << column.column << " \"" << text << "\"";
      const std::string message = log.records()[0].message;
      // For "SummonData.mobid" the dot is at 10, so the first 10 characters give SummonData and
      // the text from 11 on gives mobid.
      std::string rowClass(column.column, std::string_view(column.column).find('.'));
      std::string field(std::string_view(column.column).substr(rowClass.size() + 1));
      EXPECT_NE(message.find(rowClass + " id = 42: " + field), std::string::npos) << message;
      EXPECT_NE(message.find(text), std::string::npos) << message;
    }
  }
}

TEST(RowParseTest, ABadColumnKeepsTheRestOfTheRow) {
  LogCapture log;
  CombinData recipe;
  recipe.id = 9;
  recipe.targetItem = 4001;
  recipe.upIDs = "501,502";
  // The second part is no integer, so needItem is lost; upIDs and the copy of targetItem are still
  // set by the same Init.
  recipe.needItem = "3001,two";
  recipe.Init();
  EXPECT_EQ(recipe.protectTargetItem, 4001);
  EXPECT_EQ(recipe.combinUpList(), (IntList{501, 502}));
  EXPECT_TRUE(recipe.costMat.empty());
  EXPECT_EQ(log.Count(LogType::Error), 1);
}

TEST(RowParseTest, AReportShowsOnlyTheStartOfALongColumn) {
  LogCapture log;
  CombinUpData step;
  // A key of 5000 digits does not fit 32 bits and x is no integer, so the column is refused. The
  // message must stay under 400 characters although the column has 5002.
  step.needItem = std::string(5000, '7') + ",x";
  step.Init();
  ASSERT_EQ(log.Count(LogType::Error), 1);
  EXPECT_LT(log.records()[0].message.size(), 400u);
}

TEST(RowParseTest, LiveSkillAttributesByNameInAnyCaseOrByNumber) {
  using Pairs = std::vector<std::pair<PropertyType, std::int32_t>>;
  struct Case {
    const char* text;
    Pairs expected;
  };
  // Hit has no value and is skipped without a report, 5 is the number of PhysicalAttack, and a
  // repeated Dodge keeps the later 8.
  const std::vector<Case> cases = {
      {"MaxHp,50;dodge,20", {{PropertyType::MaxHp, 50}, {PropertyType::Dodge, 20}}},
      {"MAXHP,10;;Hit;5,7", {{PropertyType::MaxHp, 10}, {PropertyType::PhysicalAttack, 7}}},
      {"Dodge,5;Dodge,8", {{PropertyType::Dodge, 8}}},
      {"minjie,-3", {{PropertyType::MinJie, -3}}},
      {"", {}},
  };
  LogCapture log;
  for (const Case& c : cases) {
    LiveSkillData skill;
    skill.property = c.text;
    skill.Init();
    EXPECT_EQ(skill.propertyList(), c.expected) << c.text;
  }
  EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST(RowParseTest, LiveSkillWithAnUnknownAttributeOrPercentKeepsNoPairs) {
  // A valid MaxHp,50 in front does not survive the bad pair after it. 45 is refused because no
  // attribute has that number, and half because it is no integer.
  for (const char* text : {"MaxHp,50;Speed,20", "MaxHp,50;None,1", "MaxHp,50;45,1", "MaxHp,half"}) {
    LogCapture log;
    LiveSkillData skill;
    skill.id = 3;
    skill.property = text;
    skill.Init();
    EXPECT_TRUE(skill.propertyList().empty()) << text;
    ASSERT_EQ(log.Count(LogType::Error), 1) << text;
    EXPECT_TRUE(log.Mentions("LiveSkillData id = 3: property")) << text;
  }
}

TEST(RowParseTest, PropertyDataFilesOnlyNonZeroAttributes) {
  PropertyData row;
  row.MaxHp = 500;
  row.Dodge = 20;
  row.MinJie = -7;
  row.Init();
  EXPECT_EQ(row.GetProperty(PropertyType::MaxHp), 500);
  EXPECT_EQ(row.GetProperty(PropertyType::Dodge), 20);
  EXPECT_EQ(row.GetProperty(PropertyType::MinJie), -7);
  EXPECT_EQ(row.GetProperty(PropertyType::Hit), 0);
  EXPECT_EQ(row.attributeSet.GetAttributeValue(45), 0);  // numbers 38 to 50 never occur
  // Hit was left at 0, so it has no entry, yet GetProperty still reads 0 for it. A negative value
  // is filed like a positive one.
  EXPECT_EQ(row.attributeSet.values(), (IntDic{{1, 500}, {29, 20}, {60, -7}}));
}

TEST(RowParseTest, EveryAttributeFieldIsFiledUnderItsOwnNumber) {
  PropertyData row;
  auto fields = engine::CollectFields(row);
  // The count is id plus 47 attributes. It has to change with a new attribute, and it stops the
  // loops below from passing over too few fields.
  ASSERT_EQ(fields.size(), 48u);
  EXPECT_EQ(fields[0].name, "id");
  // id is skipped. The distinct values, 1001 for the first attribute, 1002 for the second and so
  // on, make a field filed under another's number show up.
  for (std::size_t i = 1; i < fields.size(); ++i)
    *static_cast<std::int32_t*>(fields[i].ref.ptr) = static_cast<std::int32_t>(1000 + i);
  row.Init();
  for (std::size_t i = 1; i < fields.size(); ++i) {
    // The expected number comes from the field's name, so an attribute field and its PropertyType
    // enumerator have to share a name.
    auto type = engine::EnumParse<PropertyType>(fields[i].name);
    ASSERT_TRUE(type) << fields[i].name;
    EXPECT_EQ(row.GetProperty(*type), static_cast<std::int32_t>(1000 + i)) << fields[i].name;
  }
}

TEST(RowParseTest, DialogChoicesAreParsedOnceAndTheColumnEmptied) {
  DialogData line;
  line.opStr = "5,6";
  line.Init();
  EXPECT_EQ(line.opList(), (IntList{5, 6}));
  // Init empties the text, so after it the row holds the choices only in the parsed list.
  EXPECT_EQ(line.opStr, "");
}

TEST(RowParseTest, EmptyColumnsLeaveTheOptionalListsUnset) {
  AbilityData ability;
  ability.Init();
  EXPECT_FALSE(ability.mListRanks.has_value());
  // One comma makes the column non-empty, so the list exists, but both of its fields are empty and
  // dropped. Code that reads the list has to allow for unset as well as empty.
  ability.abilityRankIDs = ",";
  ability.Init();
  ASSERT_TRUE(ability.mListRanks.has_value());  // present, though empty
  EXPECT_TRUE(ability.mListRanks->empty());

  GameDialogData candidate;
  candidate.Init();
  EXPECT_EQ(candidate.partnerList(), nullptr);
  candidate.partnerID = ",";
  candidate.Init();
  ASSERT_NE(candidate.partnerList(), nullptr);
  EXPECT_TRUE(candidate.partnerList()->empty());

  TreeData technology;
  technology.Init();
  // With no text the accessor returns null, so a caller must test it before reading the list.
  EXPECT_EQ(technology.opList(), nullptr);
}

}  // namespace
}  // namespace varnos
