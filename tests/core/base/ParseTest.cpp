/*
 * Checks that Parse turns text into integers and floats, or gives an empty optional when the text
 * is not entirely one number in range. Surrounding whitespace is accepted, but whitespace inside
 * the number is not.
 */
#include "core/base/Parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace varnos {
namespace {

TEST(ParseTest, Integers) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> expected;
  };
  // Out-of-range text is refused, not clamped or wrapped. The negative limit reaches one further
  // than the positive one, so -2147483648 parses although 2147483648 does not.
  const std::vector<Case> cases = {
      {"42", 42},
      {" 42 ", 42},
      {"\t-7\n", -7},
      {"+7", 7},
      {"007", 7},
      {"-0", 0},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"+", std::nullopt},
      {"--1", std::nullopt},
      {"1.0", std::nullopt},
      {"1e3", std::nullopt},
      {"0x10", std::nullopt},
      {"1 2", std::nullopt},
      {"12a", std::nullopt},
      {"\xd9\xa3", std::nullopt},  // a non-ASCII digit
  };
  for (const Case& c : cases) EXPECT_EQ(Parse::Int32(c.text), c.expected) << '"' << c.text << '"';

  EXPECT_EQ(Parse::Int64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(Parse::Int64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(Parse::Int64("9223372036854775808"), std::nullopt);
  EXPECT_EQ(Parse::Int64(" 2147483648 "), 2147483648LL);
}

TEST(ParseTest, Floats) {
  struct Case {
    const char* text;
    std::optional<float> expected;
  };
  // Too small and too large differ: 1e-50 underflows to 0 and is accepted, 1e50 overflows and is
  // refused. Infinity has to be spelled out, and hex floats are rejected, although std::strtof
  // would take both "inf" and "0x1p3".
  const std::vector<Case> cases = {
      {"1.5", 1.5f},
      {" 2 ", 2.0f},
      {".5", 0.5f},
      {"5.", 5.0f},
      {"-0.25", -0.25f},
      {"+3", 3.0f},
      {"1e3", 1000.0f},
      {"1.5E-2", 0.015f},
      {"1e-50", 0.0f},
      {"Infinity", std::numeric_limits<float>::infinity()},
      {"-Infinity", -std::numeric_limits<float>::infinity()},
      {"1e50", std::nullopt},
      {"abc", std::nullopt},
      {".", std::nullopt},
      {"", std::nullopt},
      {"1e", std::nullopt},
      {"inf", std::nullopt},
      {"0x1p3", std::nullopt},
      {"1,5", std::nullopt},
      {"1.5.2", std::nullopt},
      {"- 1", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Parse::Float(c.text), c.expected) << '"' << c.text << '"';
  // NaN compares unequal even to itself, so it cannot be a row of the table above.
  std::optional<float> nan = Parse::Float("NaN");
  ASSERT_TRUE(nan.has_value());
  EXPECT_TRUE(std::isnan(*nan));
}

}  // namespace
}  // namespace varnos
