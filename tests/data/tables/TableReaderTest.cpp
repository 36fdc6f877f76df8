/*
 * Feeds inline JSON through one helper into a small row type with a field of each tested kind,
 * then compares the rows kept and the lines logged. Three outcomes are kept apart: a row that is
 * read, a bad row that is dropped while the table survives, and a text that gives no table at all.
 * A LogCapture is opened before the read wherever log lines are checked, since it has to be in
 * place when they are written.
 */
#include "data/tables/TableReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/MoveDirection.h"
#include "data/tables/DataTable.h"
#include "platform/objects/JsonFields.h"
#include "tests/data/LogCapture.h"

namespace varnos {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::LogCapture;

// Both members have defaults, so a row may give just one of them: {"b": "late"} leaves a at 0.
struct Inner {
  std::int32_t a = 0;
  std::string b;
  void Reflect(engine::Fields& f) { f("a", a)("b", b); }
};

struct KindsRow {
  std::int32_t id = 0;
  std::string name;
  float rate = 0;
  bool flag = false;
  std::int64_t big = 0;
  double exact = 0;
  std::uint32_t mask = 0;
  MoveDirection dir = MoveDirection::Forward;
  std::vector<std::int32_t> list;
  Inner inner;
  // The order of the calls fixes each field's index, counted from 0: id is 0, name 1, dir 7 and
  // inner 9. Moving or inserting a field shifts the numbers expected in the IndexOf test, and
  // moving id breaks the default key of Read.
  void Reflect(engine::Fields& f) {
    f("id", id)("name", name)("rate", rate)("flag", flag)("big", big)("exact", exact)("mask", mask)(
        "dir", dir)("list", list)("inner", inner);
  }
};
VARNOS_DATA_TABLE(KindsTable, KindsRow, id)

constexpr const char* kOrigin = "test.bundle:KindsTable";

// key is the index of the member that a row must have, 0 being id; -1 asks for none.
std::shared_ptr<KindsTable> Read(const std::string& text, int key = 0) {
  return TableReader::Read<KindsTable>(text, kOrigin, key);
}

// Keeps list order, so one ElementsAre shows which rows were kept, how many and in what order.
std::vector<std::int32_t> Ids(const KindsTable& t) {
  std::vector<std::int32_t> ids;
  for (const KindsRow& r : t.itemList) ids.push_back(r.id);
  return ids;
}

TEST(TableReaderTest, ReadsEveryFieldKindInAssetOrder) {
  LogCapture log;
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so big must not pass through one;
  // 4294967295 is the largest unsigned 32-bit value. The second row gives its members out of order
  // and in looser forms: 2 for dir, an integer for rate and 1 for flag.
  auto table = Read(R"({"itemList": [
    {"id": 7, "name": "seven", "rate": 1.5, "flag": true, "big": 9007199254740993,
     "exact": 0.1, "mask": 4294967295, "dir": "Left", "list": [3, 1, 2],
     "inner": {"a": -4, "b": "x"}},
    {"inner": {"b": "late"}, "id": -2, "dir": 2, "rate": 3, "flag": 1, "name": ""},
    {"id": 0}
  ]})");
  ASSERT_TRUE(table);
  EXPECT_TRUE(log.records.empty());
  EXPECT_THAT(Ids(*table), ElementsAre(7, -2, 0));
  const KindsRow& a = table->itemList[0];
  EXPECT_EQ(a.name, "seven");
  EXPECT_FLOAT_EQ(a.rate, 1.5f);
  EXPECT_TRUE(a.flag);
  EXPECT_EQ(a.big, 9007199254740993LL);
  EXPECT_DOUBLE_EQ(a.exact, 0.1);
  EXPECT_EQ(a.mask, 4294967295u);
  EXPECT_EQ(a.dir, MoveDirection::Left);
  EXPECT_THAT(a.list, ElementsAre(3, 1, 2));
  EXPECT_EQ(a.inner.a, -4);
  EXPECT_EQ(a.inner.b, "x");
  const KindsRow& b = table->itemList[1];
  EXPECT_EQ(b.dir, MoveDirection::Backward);
  EXPECT_FLOAT_EQ(b.rate, 3.0f);
  EXPECT_TRUE(b.flag);
  EXPECT_EQ(b.inner.a, 0);
  EXPECT_EQ(b.inner.b, "late");
  // Members left out keep the row's defaults.
  EXPECT_TRUE(table->itemList[2].name.empty());
  EXPECT_TRUE(table->itemList[2].list.empty());
}

TEST(TableReaderTest, UnknownMembersAreWarnedOnceAndSkippedWhole) {
  LogCapture log;
  // The unknown values contain an id of 99 and a name "no", which would turn up in the rows if the
  // reader walked into them.
  auto table = Read(R"({"comment": {"x": [1]}, "itemList": [
    {"id": 1, "extra": {"deep": [1, {"id": 99}, [2]]}, "name": "a"},
    {"id": 2, "extra": [{"name": "no"}], "name": "b"},
    {"extra": 5, "id": 3, "name": "c"}
  ]})");
  ASSERT_TRUE(table);
  EXPECT_THAT(Ids(*table), ElementsAre(1, 2, 3));
  EXPECT_EQ(table->itemList[1].name, "b");
  EXPECT_EQ(table->itemList[2].name, "c");
  EXPECT_TRUE(log.errors().empty());
  // All three rows have extra, yet only its first sighting, in row 0, is logged. ElementsAre fixes
  // the count at two, so a repeated warning fails here.
  EXPECT_THAT(log.warnings(),
              ElementsAre(HasSubstr("comment: not part of a table"),
                          HasSubstr(std::string(kOrigin) + ": itemList[0].extra: no such field")));
}

// Each bad row is logged with the table and its index and left out; its neighbours stay.
TEST(TableReaderTest, BadRowsAreLoggedAndLeftOut) {
  struct Case {
    const char* row;
    const char* error;
  };
  // Values are not converted to fit: "5" stays a string, 1.5 has a fraction, and 2147483648 is one
  // above the 32-bit limit. A null id counts as a wrong value, not as a missing key.
  const Case cases[] = {
      {R"({"id": "5"})", "itemList[1].id: expected a 32-bit integer"},
      {R"({"id": 2147483648})", "itemList[1].id: expected a 32-bit integer"},
      {R"({"id": 1.5})", "itemList[1].id: expected a 32-bit integer"},
      {R"({"id": 5, "name": 12})", "itemList[1].name: expected a string"},
      {R"({"id": 5, "rate": "fast"})", "itemList[1].rate: expected a number"},
      {R"({"id": 5, "rate": 1e300})", "itemList[1].rate: expected a number within float range"},
      {R"({"id": 5, "flag": 2})", "itemList[1].flag: expected true or false"},
      {R"({"id": 5, "mask": -1})", "itemList[1].mask: expected an unsigned 32-bit integer"},
      {R"({"id": 5, "dir": "Up"})", "itemList[1].dir: "},
      {R"({"id": 5, "list": [1, "x"]})", "itemList[1].list[1]: expected a 32-bit integer"},
      {R"({"id": 5, "list": {"a": 1}})", "itemList[1].list: expected an array"},
      {R"({"id": 5, "inner": {"a": true}})", "itemList[1].inner.a: expected a 32-bit integer"},
      {R"({"id": 5, "inner": [1]})", "itemList[1].inner: expected an object"},
      {R"({"name": "no key"})", "itemList[1]: no \"id\"; row left out"},
      {R"({"id": null})", "itemList[1].id: expected a 32-bit integer"},
      {R"(17)", "itemList[1]: expected a row object, got integer"},
      {R"("row")", "itemList[1]: expected a row object, got string"},
      {R"(null)", "itemList[1]: expected a row object, got null"},
      {R"([{"id": 5}])", "itemList[1]: expected a row object, got array"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    // Opened anew for each case, so errors()[0] belongs to this row.
    LogCapture log;
    // The bad row stands between ids 1 and 3, which makes its index 1 and shows that reading goes
    // on after it.
    auto table = Read(std::string(R"({"itemList": [{"id": 1}, )") + c.row + R"(, {"id": 3}]})");
    ASSERT_TRUE(table);
    EXPECT_THAT(Ids(*table), ElementsAre(1, 3));
    ASSERT_FALSE(log.errors().empty());
    EXPECT_THAT(log.errors()[0], HasSubstr(std::string(kOrigin) + ": " + c.error));
  }
}

TEST(TableReaderTest, IntegralFloatsAndExactLimitsAreIntegers) {
  // A float without a fraction counts as an integer, so 2.0 gives 2. Both 32-bit limits are
  // accepted, and exact takes the integer 5.
  auto table = Read(R"({"itemList": [{"id": 2.0}, {"id": -2147483648}, {"id": 2147483647},
                                    {"id": 4, "big": -9223372036854775808, "exact": 5}]})");
  ASSERT_TRUE(table);
  EXPECT_THAT(Ids(*table), ElementsAre(2, INT32_MIN, INT32_MAX, 4));
  EXPECT_EQ(table->itemList[3].big, INT64_MIN);
  EXPECT_DOUBLE_EQ(table->itemList[3].exact, 5.0);
}

TEST(TableReaderTest, WithoutAKeyMemberEveryObjectIsARow) {
  LogCapture log;
  // With key -1 even {} becomes a row of defaults; with key 0 both rows would be left out for
  // having no id.
  auto table = Read(R"({"itemList": [{"name": "a"}, {}]})", -1);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->itemList.size(), 2u);
  EXPECT_TRUE(log.records.empty());
}

// Text that is no table gives none, with one line naming the asset.
TEST(TableReaderTest, UnreadableTablesGiveNoTable) {
  struct Case {
    std::string text;
    const char* error;
  };
  // The last case is well-formed, with 200 opening and 200 closing brackets, so depth alone
  // refuses it.
  const Case cases[] = {
      {"", "not valid JSON"},
      {R"({"itemList": [{"id": 1},)", "not valid JSON"},
      {R"({"itemList": [{"id": 1}]} trailing)", "not valid JSON"},
      {R"({"itemList": [{"id": 1, }]})", "not valid JSON"},
      {"\xff\xfe{}", "not valid JSON"},
      {R"([{"id": 1}])", "a table must be a JSON object"},
      {R"("text")", "a table must be a JSON object"},
      {R"({"itemList": {"id": 1}})", "itemList: expected an array"},
      {R"({"itemList": 3})", "itemList: expected an array"},
      {R"({"itemList": null})", "itemList: expected an array"},
      {R"({"itemList": [{"id": 1, "list": )" + std::string(200, '[') + std::string(200, ']') +
           "}]}",
       "nested deeper than 128 levels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    LogCapture log;
    EXPECT_FALSE(Read(c.text));
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_THAT(log.errors()[0], HasSubstr(std::string(kOrigin) + ": " + c.error));
    EXPECT_THAT(log.errors()[0], HasSubstr("table not read"));
  }
}

TEST(TableReaderTest, AnObjectWithoutItemListIsAnEmptyTable) {
  LogCapture log;
  // A missing itemList costs a warning and gives an empty table, whereas an itemList of null gives
  // no table.
  auto table = Read("{}");
  ASSERT_TRUE(table);
  EXPECT_TRUE(table->itemList.empty());
  EXPECT_THAT(log.warnings(), ElementsAre(HasSubstr("no \"itemList\"")));
  EXPECT_TRUE(log.errors().empty());
}

TEST(TableReaderTest, RowErrorsAreCappedPerTable) {
  LogCapture log;
  std::string text = R"({"itemList": [)";
  // The comma goes before every row but the first; a trailing one would make the whole text
  // invalid and no row would be reached.
  for (int i = 0; i < 100; ++i) text += std::string(i ? "," : "") + R"({"id": "bad"})";
  text += "]}";
  auto table = Read(text);
  ASSERT_TRUE(table);
  EXPECT_TRUE(table->itemList.empty());
  // The + 1 leaves room for the closing line about further errors, which must come once and not
  // for each row after the cap.
  EXPECT_LE(log.errors().size(), engine::JsonFields::kMaxLogged + 1);
  EXPECT_EQ(log.Count(engine::LogType::Error, "further errors not shown"), 1u);
}

TEST(TableReaderTest, IndexOfFindsAMemberOfTheRow) {
  // A member pointer becomes the position of that member in Reflect, the same number that Read
  // takes as key.
  EXPECT_EQ(TableReader::IndexOf(&KindsRow::id), 0);
  EXPECT_EQ(TableReader::IndexOf(&KindsRow::name), 1);
  EXPECT_EQ(TableReader::IndexOf(&KindsRow::inner), 9);
  const auto& schema = TableReader::Schema::Of<KindsRow>();
  EXPECT_EQ(schema.size(), 10u);
  EXPECT_EQ(schema.IndexOf("dir", 0), 7);
  // An unknown name gives -1, the number that Read takes to mean no key member.
  EXPECT_EQ(schema.IndexOf("nope", 0), -1);
}

}  // namespace
}  // namespace varnos
