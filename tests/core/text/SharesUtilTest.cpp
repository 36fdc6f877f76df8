/*
 * Checks the helpers that turn separated text into lists, ordered maps and positions, and lists
 * back into text. The main distinction is between lenient parsing, which skips a bad field, and
 * strict parsing, which throws FormatError and returns nothing. Empty fields are dropped when
 * reading, so joining and splitting are not exact inverses.
 */
#include "core/text/SharesUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/FormatError.h"

namespace varnos {
namespace {

using IntMap = OrderedMap<std::int32_t, std::int32_t>;

TEST(SharesUtilTest, LenientIntListSkipsWhatIsNotAnInteger) {
  using List = std::vector<std::int32_t>;
  EXPECT_EQ(SharesUtil::GetIntListByComma(""), List{});
  EXPECT_EQ(SharesUtil::GetIntListByComma("0"), List{0});  // no special meaning here
  EXPECT_EQ(SharesUtil::GetIntListByComma(",1,,2,"), (List{1, 2}));
  EXPECT_EQ(SharesUtil::GetIntListByComma("a,3"), List{3});
  EXPECT_EQ(SharesUtil::GetIntListByComma(" 4 "), List{4});
  // The middle number does not fit into 32 bits and is skipped like a word would be; its
  // neighbours survive.
  EXPECT_EQ(SharesUtil::GetIntListByComma("-5,99999999999,6"), (List{-5, 6}));
}

TEST(SharesUtilTest, StringListKeepsFieldsUntrimmed) {
  using List = std::vector<std::string>;
  // Empty fields go, but the space in " b" stays, unlike in the integer list, where " 4 " is read
  // as 4.
  EXPECT_EQ(SharesUtil::GetStringListByComma("a, b,,c"), (List{"a", " b", "c"}));
  EXPECT_EQ(SharesUtil::GetStringListByComma(",,"), List{});
}

TEST(SharesUtilTest, StrictListsFailWholeOnABadField) {
  EXPECT_EQ(SharesUtil::GetLongListByComma("1,,-9223372036854775808,"),
            (std::vector<std::int64_t>{1, INT64_MIN}));
  EXPECT_THROW(SharesUtil::GetLongListByComma("1,x,3"), FormatError);
  // One more than the largest 64-bit value: overflow is an error here, not a skipped field.
  EXPECT_THROW(SharesUtil::GetLongListByComma("1,9223372036854775808"), FormatError);
  EXPECT_EQ(SharesUtil::GetFloatListByComma("1.5,-2, 3e1"),
            (std::vector<float>{1.5f, -2.0f, 30.0f}));
  EXPECT_TRUE(SharesUtil::GetFloatListByComma("").empty());
  EXPECT_THROW(SharesUtil::GetFloatListByComma("1.5,1;5"), FormatError);
}

TEST(SharesUtilTest, DictionariesKeepFirstPlaceAndLastValue) {
  struct Case {
    const char* text;
    IntMap expected;
  };
  // An entry needs two non-empty fields. "7" has one and is skipped, "1,,2" still gives 1 and 2,
  // and the third field of "1,2,3" is ignored. A repeated key keeps its first place but takes the
  // later value.
  const std::vector<Case> cases = {
      {"1,2;3,4", {{1, 2}, {3, 4}}},
      {"1,2;1,5", {{1, 5}}},
      {"7;8,9", {{8, 9}}},
      {"1,,2", {{1, 2}}},
      {"1,2,3", {{1, 2}}},
      {"", {}},
      {";;", {}},
      {"5,1;2,2;5,3", {{5, 3}, {2, 2}}},  // text order, not key order
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SharesUtil::GetIntDic(c.text, ";", ","), c.expected) << c.text;
  }
  EXPECT_THROW(SharesUtil::GetIntDic("x,1", ";", ","), FormatError);
  EXPECT_THROW(SharesUtil::GetIntDic("1,2;3,y", ";", ","), FormatError);
  // The value exceeds 2147483647, the 32-bit limit. The 64-bit variant below accepts the same
  // text.
  EXPECT_THROW(SharesUtil::GetIntDic("1,3000000000", ";", ","), FormatError);

  auto longs = SharesUtil::GetIntLongDic("1,3000000000;2,-1", ";", ",");
  ASSERT_EQ(longs.size(), 2u);
  EXPECT_EQ(*longs.Find(1), 3000000000LL);
  EXPECT_EQ(*longs.Find(2), -1);
  EXPECT_EQ(longs.Find(3), nullptr);

  auto names = SharesUtil::GetStringDic("MaxHp,120;Dodge, 5;MaxHp,130", ";", ",");
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names.entries()[0], (std::pair<std::string, std::string>{"MaxHp", "130"}));
  // Text values are not trimmed, so the space after the comma is part of the value.
  EXPECT_EQ(names.entries()[1], (std::pair<std::string, std::string>{"Dodge", " 5"}));

  // Separators are sets.
  EXPECT_EQ(SharesUtil::GetIntDic("1:2|3,4", "|", ":,"), (IntMap{{1, 2}, {3, 4}}));
}

TEST(SharesUtilTest, Positions) {
  engine::Vector3 p = SharesUtil::GetPositonByString("1.5,2,3");
  EXPECT_FLOAT_EQ(p.x, 1.5f);
  EXPECT_FLOAT_EQ(p.y, 2.0f);
  EXPECT_FLOAT_EQ(p.z, 3.0f);
  // With fewer than three fields the whole position is zero; the 1 and 2 that could be read are
  // not used.
  p = SharesUtil::GetPositonByString("1,2");
  EXPECT_EQ(p.x, 0.0f);
  EXPECT_EQ(p.y, 0.0f);
  EXPECT_EQ(p.z, 0.0f);
  EXPECT_FLOAT_EQ(SharesUtil::GetPositonByString("1,2,3,x").z, 3.0f);  // a fourth is not read
  EXPECT_THROW(SharesUtil::GetPositonByString("1,a,3"), FormatError);
}

TEST(SharesUtilTest, JoiningAndAppending) {
  std::vector<std::string> emptyFirst = {"", "a"};
  EXPECT_EQ(SharesUtil::ToStr(emptyFirst, ","), ",a");
  // Here ToStr writes a separator between all items, while GetStringByList leaves it out as long
  // as the result is empty. The two differ for an empty first item and agree on an empty middle
  // one.
  EXPECT_EQ(SharesUtil::GetStringByList(emptyFirst, ","), "a");
  std::vector<std::string> emptyMiddle = {"a", "", "b"};
  EXPECT_EQ(SharesUtil::ToStr(emptyMiddle, ","), "a,,b");
  EXPECT_EQ(SharesUtil::GetStringByList(emptyMiddle, ","), "a,,b");
  EXPECT_EQ(SharesUtil::ToStr(std::vector<int>{}, ","), "");
  EXPECT_EQ(SharesUtil::GetStringByList(std::vector<int>{}, ","), "");
  EXPECT_EQ(SharesUtil::ToStr(std::vector<std::int64_t>{1, -2, 3}, ";"), "1;-2;3");
  EXPECT_EQ(SharesUtil::ToStr(std::vector<float>{1.5f, 0.1f}, "|"), "1.5|0.1");

  std::vector<int> destination = {1};
  // Appends to the second argument and keeps what it already holds.
  SharesUtil::AddItemToList(std::vector<int>{2, 3}, destination);
  EXPECT_EQ(destination, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace varnos
