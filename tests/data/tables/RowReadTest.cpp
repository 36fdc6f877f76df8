// Rows and tables read from JSON through their reflected fields.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <type_traits>
#include <utility>

#include "data/tables/ConfigTables.h"
#include "data/tables/TableReader.h"
#include "platform/objects/JsonFields.h"
#include "tests/support/base/StorageFixtures.h"

namespace varnos {
namespace {

using engine::LogType;
using engine::testing::LogCapture;
using nlohmann::json;

// The first row spells its enumerations as member names and the second as numbers, and both must
// arrive as enumerators: 2 reads as ModelType::particle and 3 as AttackType::Range. The log is
// checked besides the result of Read, so a value that converts but logs an error still fails.
TEST(RowReadTest, EnumerationFieldsTakeMemberNamesOrNumbers) {
  LogCapture log;
  engine::JsonFields reader("ModelTable");
  ModelTable table;
  json asset = json::parse(R"({"itemList": [
    {"id": 1, "modelType": "sprit2D", "attackType": "None"},
    {"id": 2, "modelType": 2, "attackType": 3}
  ]})");
  ASSERT_TRUE(reader.Read(asset, table));
  // An ASSERT, because the checks below index itemList and would read past its end if a row were
  // missing.
  ASSERT_EQ(table.Count(), 2u);
  EXPECT_EQ(table.itemList[0].modelType, ModelType::sprit2D);
  EXPECT_EQ(table.itemList[0].attackType, AttackType::None);
  EXPECT_EQ(table.itemList[1].modelType, ModelType::particle);
  EXPECT_EQ(table.itemList[1].attackType, AttackType::Range);
  EXPECT_EQ(log.Count(LogType::Error), 0);
}

// The bad fields all sit in the second row. Reading must go on past them: Read returns false, yet
// both rows are in the table and the good fields of the first are set.
TEST(RowReadTest, BadFieldsAreReportedWithTheirRowAndKeepTheirValue) {
  LogCapture log;
  engine::JsonFields reader("config/configpackage.bundle:MobTable");
  MobTable table;
  json asset = json::parse(R"({"itemList": [
    {"id": 1, "scale": 1.5, "moveType": "fly"},
    {"id": 2, "level": "high", "atkType": "Wind", "speed": 3}
  ]})");
  EXPECT_FALSE(reader.Read(asset, table));
  ASSERT_EQ(table.Count(), 2u);
  EXPECT_EQ(table.itemList[0].scale, 1.5f);
  EXPECT_EQ(table.itemList[0].moveType, MoveType::fly);
  // The text "high" cannot become a number and "Wind" is not accepted as a PropertyAtkType, so
  // both members still hold the values they had before the read.
  EXPECT_EQ(table.itemList[1].level, 0);
  EXPECT_EQ(table.itemList[1].atkType, PropertyAtkType::Physical);
  // level, atkType and speed count once each; the first row adds nothing.
  EXPECT_EQ(reader.errorCount(), 3u);
  // The message starts with the name given to the reader and counts rows from zero, so the row
  // with id 2 is itemList[1].
  EXPECT_TRUE(log.Mentions("config/configpackage.bundle:MobTable: itemList[1].level"));
  EXPECT_TRUE(log.Mentions("itemList[1].speed"));
}

// Naming mListItems or protectTownLevel in the JSON must make Read fail instead of filling the
// object. Each object has its own reader, so neither result can depend on the other read.
TEST(RowReadTest, RunTimeFieldsAreNotTableFields) {
  LogCapture log;
  engine::JsonFields reader("ShopTable");
  ShopData shop;
  EXPECT_FALSE(reader.Read(json::parse(R"({"id": 1, "mListItems": [1, 2]})"), shop));
  EXPECT_TRUE(shop.itemList().empty());
  engine::JsonFields another("MapTable");
  MapData map;
  EXPECT_FALSE(another.Read(json::parse(R"({"scene": "Scene1", "protectTownLevel": 4})"), map));
}

// One set of names is shared by all four table lists, so a name used in two different lists is
// caught just like a repeat within one.
TEST(RowReadTest, TableNamesAreUniqueAndPairedWithTheirRows) {
  std::set<std::string_view> names;
  // ForEachTable passes no value, just the table type as the template argument, so everything is
  // checked through the static members and a default-made instance.
  auto check = [&names]<class Table>() {
    EXPECT_TRUE(names.insert(Table::kTableName).second) << Table::kTableName;
    std::string_view table = Table::kTableName;
    std::string_view row = Table::kRowName;
    // This also guards the subtractions below, which would wrap around on a shorter name. A failed
    // ASSERT leaves just this call of the lambda, so the remaining tables are still checked.
    ASSERT_TRUE(table.ends_with("Table") && row.ends_with("Data")) << table;
    // Without their endings the two names must be the same: "ModelTable" less 5 characters and
    // "ModelData" less 4 both give "Model".
    EXPECT_EQ(table.substr(0, table.size() - 5), row.substr(0, row.size() - 4));
    Table instance;
    EXPECT_EQ(instance.TableName(), table);
    EXPECT_EQ(instance.RowName(), row);
  };
  ForEachTable(ConfigBundleTables{}, check);
  ForEachTable(LanguagePackTables{}, check);
  ForEachTable(TileMapGroupTables{}, check);
  ForEachTable(UnloadedTables{}, check);
  // Adding a table to one of the four lists, or taking one out, means changing this number.
  EXPECT_EQ(names.size(), 90u);
}

// RowWithInit is decided at compile time for each row type. The sets are compared whole, so a row
// type that gains or loses its Init fails here until the list is brought up to date; the order of
// the list does not matter.
TEST(RowReadTest, TheRowsThatAreInitialisedOnLoading) {
  std::set<std::string_view> withInit;
  ForEachTable(ConfigBundleTables{}, [&withInit]<class Table>() {
    if constexpr (RowWithInit<typename Table::RowType>) withInit.insert(Table::kRowName);
  });
  const std::set<std::string_view> expected = {"PropertyData",
                                               "ModelData",
                                               "MobData",
                                               "PartnerData",
                                               "PartnerLevelData",
                                               "PartnerAwakeData",
                                               "DialogData",
                                               "GameDialogData",
                                               "NpcData",
                                               "BagItemData",
                                               "AbilityData",
                                               "AbilityRankData",
                                               "SpecPropertyData",
                                               "EquipSuitData",
                                               "EquipExPropertyData",
                                               "SlotPropertyData",
                                               "GameParamData",
                                               "BuffData",
                                               "ShopData",
                                               "ShopItemData",
                                               "LiveSkillData",
                                               "LiveSkillLevelData",
                                               "CombinData",
                                               "CombinLevelData",
                                               "CombinUpData",
                                               "CombinUseProficiencyData",
                                               "CombinMakeProficiencyData",
                                               "EndlessData",
                                               "DreamlandData",
                                               "ResourcesData",
                                               "TitleData",
                                               "MapTileAreaData",
                                               "MapTileAreaConditionData",
                                               "ChallengeData",
                                               "ScienceData",
                                               "SummonData",
                                               "FireWallData",
                                               "FlamethrowerData",
                                               "MapData",
                                               "TreeData",
                                               "TreeLevelData"};
  EXPECT_EQ(withInit, expected);
  ForEachTable(LanguagePackTables{}, []<class Table>() {
    EXPECT_FALSE(RowWithInit<typename Table::RowType>) << Table::kRowName;
  });
}

// kKey is a pointer to a member, so applying it to a row gives a reference to the key, and decay
// strips that down to the plain type. The names of text-keyed tables are gathered to be compared
// list by list.
TEST(RowReadTest, EveryTableIsKeyedByAReflectedIntOrTextMember) {
  std::set<std::string_view> textKeyed;
  auto check = [&textKeyed]<class Table>() {
    using Row = typename Table::RowType;
    using Key = std::decay_t<decltype(std::declval<Row&>().*Table::kKey)>;
    // A key of another type stops the build instead of failing the test.
    static_assert(std::is_same_v<Key, std::int32_t> || std::is_same_v<Key, std::string>);
    // A key the row does not reflect would leave every row of the table out.
    EXPECT_GE(TableReader::IndexOf(Table::kKey), 0) << Table::kTableName;
    if constexpr (std::is_same_v<Key, std::string>) textKeyed.insert(Table::kTableName);
  };
  ForEachTable(ConfigBundleTables{}, check);
  EXPECT_EQ(textKeyed, (std::set<std::string_view>{"MapTable", "PropertyNameTable"}));
  // The lambda keeps adding to the same set, so the names found in the previous list have to go
  // before the next one is judged.
  textKeyed.clear();
  ForEachTable(LanguagePackTables{}, check);
  EXPECT_TRUE(textKeyed.empty());
  ForEachTable(TileMapGroupTables{}, check);
  EXPECT_EQ(textKeyed, std::set<std::string_view>{"TileMapGroupTable"});
  // No set is compared after this list; the call is there for the key type and reflection checks
  // inside the lambda.
  ForEachTable(UnloadedTables{}, check);
}

}  // namespace
}  // namespace varnos
