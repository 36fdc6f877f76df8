/*
 * Checks how JSON reaches C++ fields through each type's Reflect method, by two routes:
 * JsonFields::Read walks a parsed document and reports faults, while JsonFields::ReadDirect works
 * on the text and answers only whether it succeeded. Row gathers scalars, enums, vectors, lists
 * and nested structs, and Table wraps rows in a list. A LogCapture is set up ahead of the reads,
 * so the tests can check the messages and their number as well as the fields and the reader's own
 * error count.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/objects/GameObject.h"
#include "platform/objects/JsonFields.h"
#include "tests/support/base/StorageFixtures.h"

namespace engine {
namespace {

using nlohmann::json;
using testing::LogCapture;

// The values leave a gap, so High is 5 although it stands third; reading "High" by name has to
// give the declared value, not the position.
ENGINE_ENUM(Quality, int, Low = 0, Mid = 1, High = 5)
enum class Bare : std::uint8_t { A, B };

struct Inner {
  int level = 0;
  std::string tag;
  // Fields takes a JSON name and a reference to the member, and the call can be repeated on its
  // result, which allows the chain.
  void Reflect(Fields& f) { f("level", level)("tag", tag); }
};

// The defaults matter to the tests: a member that the JSON leaves out, or gives wrongly, is
// expected to keep what it held before the read.
struct Row {
  bool on = false;
  std::int32_t id = 0;
  std::uint32_t mask = 0;
  std::int64_t big = 0;
  std::uint64_t ubig = 0;
  // The two floating members differ in range: 1e39 is refused here, since a float ends near
  // 3.4e38, while the double below takes 1e300.
  float rate = 0;
  double exact = 0;
  std::string name;
  Quality quality = Quality::Low;
  Bare bare = Bare::A;
  Vector2 v2;
  Vector3 v3;
  Vector4 v4;
  Quaternion q;
  Color color;
  Color32 color32;
  Rect rect;
  std::vector<int> ids;
  std::vector<std::string> words;
  Inner inner;
  std::vector<Inner> inners;

  // The names given here are the keys the reader knows. A key that is not among them, such as
  // "nothing" in the fault cases, counts as an error instead of being ignored.
  void Reflect(Fields& f) {
    f("on", on)("id", id)("mask", mask)("big", big)("ubig", ubig)("rate", rate)("exact", exact);
    f("name", name)("quality", quality)("bare", bare)("v2", v2)("v3", v3)("v4", v4)("q", q);
    f("color", color)("color32", color32)("rect", rect)("ids", ids)("words", words);
    f("inner", inner)("inners", inners);
  }
};

struct Table {
  std::vector<Row> itemList;
  void Reflect(Fields& f) { f("itemList", itemList); }
};

TEST(JsonFieldsTest, ReadsEveryKindFromItsForms) {
  LogCapture log;
  Row row;
  JsonFields reader("test");
  // The numbers sit at the edges of their types: 4000000000 is too big for an int32 but fits a
  // uint32, and big and ubig take the lowest and highest 64-bit values. Vectors come both as
  // arrays and as objects with named members, and 2.0 is good for an int because it is whole.
  EXPECT_TRUE(reader.Read(json::parse(R"({
    "on": true, "id": -7, "mask": 4000000000, "big": -9223372036854775808,
    "ubig": 18446744073709551615, "rate": 0.25, "exact": 1e300, "name": "名字",
    "quality": "High", "bare": 1, "v2": [1, 2], "v3": {"x": 1, "z": 3}, "v4": [1, 2, 3, 4],
    "q": [0, 0, 0, 1], "color": [1, 0.5, 0], "color32": {"r": 255, "g": 1, "b": 2, "a": 3},
    "rect": {"x": 1, "y": 2, "width": 3, "height": 4}, "ids": [3, 2.0, 1],
    "words": ["a", ""], "inner": {"level": 9}, "inners": [{"tag": "x"}, {}]
  })"),
                          row));
  EXPECT_EQ(reader.errorCount(), 0u);
  EXPECT_EQ(log.records().size(), 0u);
  EXPECT_TRUE(row.on);
  EXPECT_EQ(row.id, -7);
  EXPECT_EQ(row.mask, 4000000000u);
  // The minimum can't be written as a plain literal, because 9223372036854775808 is already too
  // big for a signed 64-bit type before the minus applies.
  EXPECT_EQ(row.big, std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(row.ubig, std::numeric_limits<std::uint64_t>::max());
  EXPECT_FLOAT_EQ(row.rate, 0.25f);
  EXPECT_DOUBLE_EQ(row.exact, 1e300);
  EXPECT_EQ(row.name, "名字");
  EXPECT_EQ(row.quality, Quality::High);
  // Bare is a plain enum without ENGINE_ENUM, so it is read by number; its name "A" is one of the
  // fault cases in the next test.
  EXPECT_EQ(row.bare, Bare::B);
  EXPECT_EQ(row.v2, Vector2(1, 2));
  EXPECT_EQ(row.v3, Vector3(1, 0, 3));  // a left-out member keeps its value
  EXPECT_EQ(row.v4, Vector4(1, 2, 3, 4));
  EXPECT_EQ(row.color, Color(1, 0.5f, 0, 1));  // alpha 1 when left out
  EXPECT_EQ(row.color32, Color32(255, 1, 2, 3));
  EXPECT_EQ(row.rect, Rect(1, 2, 3, 4));
  EXPECT_EQ(row.ids, (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(row.words, (std::vector<std::string>{"a", ""}));
  EXPECT_EQ(row.inner.level, 9);
  // The size must hold before inners[0] is touched, hence ASSERT and not EXPECT.
  ASSERT_EQ(row.inners.size(), 2u);
  EXPECT_EQ(row.inners[0].tag, "x");
}

// Each case puts one bad member into an otherwise empty object and expects one error, one log
// entry and an unchanged row.
TEST(JsonFieldsTest, AWrongValueIsLoggedWithItsPathAndLeavesTheField) {
  struct Case {
    const char* member;
    // JSON text, parsed on its own: R"("12")" is a string, while "1.5" is a number. Several cases
    // fail by range only, as 3000000000 passes the int32 limit of 2147483647 and 1e19 passes the
    // int64 limit of about 9.22e18.
    const char* value;
  };
  const Case cases[] = {
      {"id", R"("12")"},
      {"id", "1.5"},
      {"id", "3000000000"},
      {"id", "true"},
      {"mask", "-1"},
      {"big", "1e19"},
      {"on", "2"},
      {"on", R"("true")"},
      {"rate", "1e39"},
      {"name", "5"},
      {"quality", R"("Top")"},
      {"quality", "[1]"},
      {"bare", R"("A")"},
      {"bare", "256"},
      {"v2", "[1]"},
      {"v3", "[1, 2, 3, 4]"},
      {"v3", R"({"x": 1, "k": 2})"},
      {"v4", R"([1, "2", 3, 4])"},
      {"color32", "[256, 0, 0]"},
      {"color32", "[0.5, 0, 0]"},
      {"ids", "{}"},
      {"inner", "[]"},
      {"nothing", "1"},
      {"inner", R"({"level": "x"})"},
      {"inners", R"([{"tag": 1}])"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.member) + " = " + c.value);
    LogCapture log;
    Row row;
    // Values other than the defaults, so that a field reset to 0 or Low by a failed read would
    // show up.
    row.id = 42;
    row.quality = Quality::Mid;
    JsonFields reader("config.bundle:MobTable");
    json object = json::object();
    object[c.member] = json::parse(c.value);
    EXPECT_FALSE(reader.Read(object, row, "itemList[3]"));
    EXPECT_EQ(reader.errorCount(), 1u);
    ASSERT_EQ(log.Count(LogType::Error), 1);
    const std::string m = log.records()[0].message;
    // A result of 0 from find means that the message starts with this text: the reader's name,
    // then the path given to Read, then a dot before the member.
    EXPECT_EQ(m.find("config.bundle:MobTable: itemList[3]."), 0u) << m;
    EXPECT_NE(m.find(c.member), std::string::npos) << m;
    EXPECT_EQ(row.id, 42);
    EXPECT_EQ(row.quality, Quality::Mid);
    // In the case {"x": 1, "k": 2} the x alone would be fine, yet the vector stays at zero: a
    // vector is taken whole or not at all.
    EXPECT_EQ(row.v3, Vector3());
  }
  // The whole path of a value deep inside, under a given path and under none.
  for (const char* root : {"itemList[3]", ""}) {
    LogCapture log;
    Row row;
    JsonFields reader("t");
    EXPECT_FALSE(reader.Read(json::parse(R"({"inners": [{"tag": "a"}, {"tag": 1}]})"), row, root));
    ASSERT_EQ(log.Count(LogType::Error), 1);
    // Gives "t: itemList[3].inners[1].tag: " for the first root and "t: inners[1].tag: " for the
    // empty one, which must not leave a dot in front.
    const std::string where = std::string("t: ") + root + (*root ? "." : "") + "inners[1].tag: ";
    EXPECT_EQ(log.records()[0].message.find(where), 0u) << log.records()[0].message;
  }
}

// Reading straight from the text leaves what the document read leaves, lists that shrink or grow
// included; whatever the document read reports, or a form it does not repeat, makes it give up.
TEST(JsonFieldsTest, ADirectReadLeavesWhatTheDocumentReadDoesOrGivesUp) {
  // Twenty numbers, 0 to 57 in steps of 3, against the four that prefilled() puts into ids, so the
  // list has to grow well past its old size.
  std::string many = "[";
  for (int i = 0; i < 20; ++i) many += (i ? ", " : "") + std::to_string(i * 3);
  many += "]";
  struct Case {
    std::string text;
    // False covers real faults as well as forms that the document read accepts, such as a vector
    // written as an object or a repeated key.
    bool direct;
  };
  const Case cases[] = {
      {R"({"on": true, "id": -7, "mask": 4000000000, "big": -9223372036854775808,
          "ubig": 18446744073709551615, "rate": 0.25, "exact": 1e300, "name": "a name longer than a short one",
          "quality": "High", "bare": 1, "v2": [1, 2], "v3": [1, 2, 3], "v4": [1, 2, 3, 4],
          "q": [0, 0, 0, 1], "color": [1, 0.5, 0], "color32": [255, 1, 2], "rect": [1, 2, 3, 4],
          "ids": [3, 2.0, 1], "words": ["a", ""], "inner": {"level": 9},
          "inners": [{"tag": "x"}, {}, {"level": 4, "tag": "z"}, {}]})",
       true},
      // Lists shorter and longer than before: elements kept keep their other fields.
      {R"({"ids": [5], "words": [], "inners": [{"level": 1}]})", true},
      {R"({"ids": )" + many +
           R"(, "inners": [{}, {}, {}, {}, {}, {}, {}, {}, {}, {"tag": "ten"}]})",
       true},
      {R"({"on": 1, "id": 2.0, "rate": 3, "color": [0, 0, 0, 0.5], "color32": [1, 2, 3, 4]})",
       true},
      {"{}", true},
      // Taken by the document read only.
      {R"({"v3": {"x": 1, "z": 3}})", false},
      {R"({"id": 1, "id": 2})", false},
      // Faults.
      {R"({"id": "12"})", false},
      {R"({"id": 3000000000})", false},
      {R"({"quality": "Top"})", false},
      {R"({"nothing": 1})", false},
      {R"({"v2": [1]})", false},
      {R"({"v4": [1, "2", 3, 4]})", false},
      {R"({"color32": [256, 0, 0]})", false},
      {R"({"rate": 1e39})", false},
      {R"({"inners": [{"tag": 1}]})", false},
      {R"({"inner": []})", false},
      {R"({"ids": {}})", false},
      {"[1, 2]", false},
      {R"({"id": 1)", false},
      {R"({"id": 1} {})", false},
      {"", false},
  };
  // Both reads start from the same filled row, so a difference in what they leave behind shows.
  // With "inners": [{"level": 1}], for example, three elements shrink to one, which gets level 1
  // and still has the tag "keep".
  auto prefilled = [] {
    Row row;
    row.ids = {9, 9, 9, 9};
    row.words = {"w"};
    row.inners = {{7, "keep"}, {8, "keep"}, {9, "keep"}};
    row.v3 = Vector3(5, 5, 5);
    return row;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LogCapture log;
    Row direct = prefilled();
    EXPECT_EQ(JsonFields::ReadDirect(c.text, direct), c.direct);
    EXPECT_EQ(log.records().size(), 0u);
    // What a refused direct read leaves in the row is not checked, so nothing may rely on it.
    if (!c.direct) continue;
    Row document = prefilled();
    JsonFields reader("test");
    ASSERT_TRUE(reader.Read(json::parse(c.text), document));
    // Row has no operator==, so the two rows are compared through the text of their fields.
    EXPECT_EQ(FieldToString(MakeField(direct)), FieldToString(MakeField(document)));
  }
}

// A bad row makes Read return false but does not end the list: row 2 is still filled after row 1
// fails.
TEST(JsonFieldsTest, TableRowsAreReadOneByOneWithTheirIndex) {
  LogCapture log;
  json rows = json::parse(R"({"itemList": [{"id": 1}, {"id": "two"}, {"id": 3}]})");
  Table whole;
  JsonFields reader("tables");
  EXPECT_FALSE(reader.Read(rows, whole));
  ASSERT_EQ(whole.itemList.size(), 3u);
  EXPECT_EQ(whole.itemList[2].id, 3);
  ASSERT_EQ(log.records().size(), 1u);
  EXPECT_NE(log.records()[0].message.find("itemList[1].id"), std::string::npos);

  // Row by row, as a table loader skips bad rows.
  std::vector<int> kept;
  // One reader serves all rows, so the result of Read must speak for its own call. Row 2 has to
  // succeed although the same reader has already counted the error of row 1.
  JsonFields rowReader("tables");
  for (std::size_t i = 0; i < rows["itemList"].size(); ++i) {
    Row row;
    if (rowReader.Read(rows["itemList"][i], row, "itemList[" + std::to_string(i) + "]"))
      kept.push_back(row.id);
  }
  EXPECT_EQ(kept, (std::vector<int>{1, 3}));
}

TEST(JsonFieldsTest, LogsAtMostTheCapButCountsEveryError) {
  LogCapture log;
  Table table;
  json rows = json::array();
  // The inner braces hold a string and a value, which nlohmann::json takes as a member, so each
  // row is the object {"id": "x"}.
  for (int i = 0; i < 30; ++i) rows.push_back({{"id", "x"}});
  JsonFields reader("big");
  reader.Read(json{{"itemList", rows}}, table);
  EXPECT_EQ(reader.errorCount(), 30u);
  // The one on top is the closing notice that further errors are not shown. It appears only
  // because 30 errors exceed kMaxLogged; a cap of 30 or more would need more rows here.
  EXPECT_EQ(log.Count(LogType::Error), static_cast<int>(JsonFields::kMaxLogged) + 1);
  EXPECT_TRUE(log.Mentions("further errors not shown"));

  LogCapture quietLog;
  JsonFields quiet("big");
  // Quiet drops the messages, not the counting: errorCount still reaches 30.
  quiet.SetQuiet(true);
  quiet.Read(json{{"itemList", rows}}, table);
  EXPECT_EQ(quiet.errorCount(), 30u);
  EXPECT_EQ(quietLog.records().size(), 0u);
}

TEST(JsonFieldsTest, NonObjectsAndReferencesOutsideATemplateAreErrors) {
  LogCapture log;
  struct Holder {
    Ref<GameObject> target;
    void Reflect(Fields& f) { f("target", target); }
  } holder;
  JsonFields reader("data");
  EXPECT_FALSE(reader.Read(json::parse(R"({"target": {"ref": "A"}})"), holder));
  EXPECT_FALSE(reader.Read(json::parse("[1, 2]"), holder));
  EXPECT_FALSE(reader.Read(json::parse("null"), holder));
  // The count adds up over the three calls on one reader, one error for the reference and one each
  // for the array and the null at the top.
  EXPECT_EQ(reader.errorCount(), 3u);
  EXPECT_TRUE(log.Mentions("references resolve only inside a template"));
}

}  // namespace
}  // namespace engine
