/*
 * Checks the text that Format produces for numbers, bools and strings, and how it fills patterns
 * with arguments. Tables pair a value and a format with the expected text, and a loop sends each
 * row through Format::Value or Format::Composite. Integer rows and floating rows are kept apart
 * because floating values are first cut to a limited number of significant digits. Formats or
 * patterns that do not apply must throw FormatError, while TryComposite reports the same failure
 * as an empty optional.
 */
#include "core/base/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/base/FormatError.h"

namespace varnos {
namespace {

// The C++ type of the initializer decides the result, so the casts in the rows matter: -1 as an
// int prints eight hex digits, as std::int16_t only four.
struct ValueCase {
  FormatArg value;
  const char* format;
  const char* expected;
};

// Expected texts follow the .NET formatting rules.
TEST(FormatTest, IntegersUnderStandardAndCustomFormats) {
  // In the custom rows, each trailing comma divides by 1000: 1234567890 with "#,," becomes
  // 1234.56789 and rounds to 1235. A second section replaces the minus sign with its own text, so
  // -1234 gives (1234), and a third one serves zero. "E-000" writes a sign only for negative
  // exponents, whereas "E+000" writes it for positive ones too.
  const std::vector<ValueCase> cases = {
      // hexadecimal follows the value's width
      {255, "x2", "ff"},
      {5, "x2", "05"},
      {0, "x2", "00"},
      {4096, "x2", "1000"},
      {255, "X", "FF"},
      {-1, "x", "ffffffff"},
      {std::int64_t{-1}, "x", "ffffffffffffffff"},
      {std::int16_t{-1}, "x", "ffff"},
      {std::uint8_t{255}, "x4", "00ff"},
      // grouped and fixed
      {1234567, "N0", "1,234,567"},
      {-1234567, "N0", "-1,234,567"},
      {999, "N0", "999"},
      {1000, "N0", "1,000"},
      {0, "N0", "0"},
      {1234, "N", "1,234.00"},
      {std::numeric_limits<std::int64_t>::max(), "N0", "9,223,372,036,854,775,807"},
      {std::numeric_limits<std::int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
      {std::numeric_limits<std::uint64_t>::max(), "N0", "18,446,744,073,709,551,615"},
      {42, "F1", "42.0"},
      {42, "D5", "00042"},
      {-42, "D5", "-00042"},
      {42, "D", "42"},
      // general
      {42, "", "42"},
      {-7, "G", "-7"},
      {12345, "G2", "1.2E+04"},
      {12355, "G3", "1.24E+04"},
      {12345, "g2", "1.2e+04"},
      // custom
      {12, "0.0", "12.0"},
      {5, "00", "05"},
      {123, "00000", "00123"},
      {1234567, "#,##0", "1,234,567"},
      {-1234567, "#,##0", "-1,234,567"},
      {0, "#", ""},
      {0, "0", "0"},
      {1234567890, "#,,", "1235"},
      {1234, "##;(##)", "1234"},
      {-1234, "##;(##)", "(1234)"},
      {0, "##;(##);**Zero**", "**Zero**"},
      {86000, "0.###E+0", "8.6E+4"},
      {86000, "0.###E+000", "8.6E+004"},
      {86000, "0.###E-000", "8.6E004"},
      {5, "'#'0", "#5"},
      {5, "\\#0", "#5"},
      {5, "abc", "abc"},
  };
  for (const ValueCase& c : cases) {
    EXPECT_EQ(Format::Value(c.value, c.format), c.expected) << "format \"" << c.format << "\"";
  }
}

TEST(FormatTest, FloatingValuesRoundHalfAwayOnTheirSignificantDigits) {
  // Rounding starts from the decimal digits, not the binary value. 1.005 is stored slightly below
  // itself, but its 15 digits read 1.00500000000000, so F2 rounds the half away from zero to 1.01.
  // A float keeps 7 digits: 16777216 becomes 1.677722E+07. A percent sign in the format multiplies
  // by 100, which turns 0.086 into 8.6%.
  const std::vector<ValueCase> cases = {
      {1.5, "0.0", "1.5"},
      {1536.0 / 1024.0, "0.0", "1.5"},
      {800.0, "0.0", "800.0"},
      {1.25, "0.0", "1.3"},
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
      {0.125, "0.00", "0.13"},
      {2.675, "0.00", "2.68"},  // 2.67499999... as a double, 2.675 in 15 digits
      {1.005, "F2", "1.01"},
      {37.5, "0.00", "37.50"},
      {0.0, "0.00", "0.00"},
      {-0.001, "0.0", "0.0"},  // rounds to zero: no sign
      {0.086, "#0.##%", "8.6%"},
      {1234.5678, "#,##0.00", "1,234.57"},
      {0.45678, "0.00", "0.46"},
      {1.2, "#.##", "1.2"},
      {0.5, "#.##", ".5"},
      {1234567.891, "N0", "1,234,568"},
      {1234.5678, "N2", "1,234.57"},
      {-0.004, "N2", "0.00"},
      {0.5, "N0", "1"},
      {-1234.5, "N1", "-1,234.5"},
      {3.14159, "F", "3.14"},
      {0.0001234, "F5", "0.00012"},
      // general: 15 significant digits, scientific past them or below 1E-04
      {0.1, "", "0.1"},
      {1.0 / 3.0, "", "0.333333333333333"},
      {-1.5, "", "-1.5"},
      {1e15, "", "1E+15"},
      {123456789012345.0, "", "123456789012345"},
      {0.0001, "", "0.0001"},
      {1e-5, "", "1E-05"},
      {0.0, "", "0"},
      {2.5, "G1", "3"},
      // floats: 7 significant digits
      {0.1f, "", "0.1"},
      {1.0f / 3.0f, "", "0.3333333"},
      {1e7f, "", "1E+07"},
      {16777216.0f, "", "1.677722E+07"},
      {1.5f, "0.0", "1.5"},
      {0.125f, "0.00", "0.13"},
      {2.7f, "", "2.7"},
      // not numbers
      {std::numeric_limits<double>::quiet_NaN(), "0.0", "NaN"},
      {std::numeric_limits<double>::infinity(), "N0", "Infinity"},
      {-std::numeric_limits<float>::infinity(), "", "-Infinity"},
  };
  for (const ValueCase& c : cases) {
    EXPECT_EQ(Format::Value(c.value, c.format), c.expected) << "format \"" << c.format << "\"";
  }
}

TEST(FormatTest, TextsAndBoolsIgnoreFormats) {
  EXPECT_EQ(Format::Value("abc", "x2"), "abc");
  // Braces in a value are plain text here; only Composite gives them a meaning.
  EXPECT_EQ(Format::Value(std::string("{0}"), ""), "{0}");
  EXPECT_EQ(Format::Value('c', "N0"), "c");
  EXPECT_EQ(Format::Value(true, "0.0"), "True");
  EXPECT_EQ(Format::Value(false), "False");
  EXPECT_EQ(Format::Number(255, "x2"), "ff");
}

TEST(FormatTest, FormatsThatDoNotApplyAreErrors) {
  // Hex and D formats need an integer, so a double or float with them is refused rather than
  // truncated.
  EXPECT_THROW(Format::Value(2.5, "x2"), FormatError);
  EXPECT_THROW(Format::Value(2.5f, "D"), FormatError);
  // A lone letter, or a letter with digits as in "P1", is taken as a standard format and must be a
  // known one. The longer "abc" in the integer table is a custom format and comes out as literal
  // text.
  EXPECT_THROW(Format::Value(5, "Z"), FormatError);
  EXPECT_THROW(Format::Value(5, "C"), FormatError);  // valid elsewhere, not supported here
  EXPECT_THROW(Format::Value(5.0, "P1"), FormatError);
}

TEST(FormatTest, CompositePatterns) {
  struct Case {
    const char* pattern;
    std::vector<FormatArg> args;
    const char* expected;
  };
  // Doubled braces are resolved from the left: "{{{0}}}" reads as an escaped brace, the item {0},
  // and another escaped brace, giving {1}. A positive width pads on the left and a negative one on
  // the right. The format is applied before the padding, so 7 with width 3 and D2 becomes "07" and
  // then " 07".
  const std::vector<Case> cases = {
      {"{0}", {12}, "12"},
      {"{0} of {1}", {3, "x"}, "3 of x"},
      {"{1}{0}{1}", {"a", "b"}, "bab"},
      {"no items", {}, "no items"},
      {"{{0}}", {1}, "{0}"},
      {"{{{0}}}", {1}, "{1}"},
      {"a}}b{{c", {}, "a}b{c"},
      {"{0:0.0}kb/{1:0.0}kb", {512.25, 1024.0}, "512.3kb/1024.0kb"},
      {"{0:x2}{1:x2}", {255, 10}, "ff0a"},
      {"{0:N0} gold", {1234567}, "1,234,567 gold"},
      {"{0,5}|{1,-4}|", {42, "ab"}, "   42|ab  |"},
      {"{0 , 3 :D2}", {7}, " 07"},
      {"{0:}", {5}, "5"},
      {"{0,3}", {"\xc3\xa9"}, "  \xc3\xa9"},  // characters count, not bytes
      {"{0:a{{b}}c}", {5}, "a{b}c"},
      // an argument is never read as a pattern
      {"{0}", {"{1} {{ }"}, "{1} {{ }"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Format::Composite(c.pattern, c.args), c.expected) << c.pattern;
  }
  EXPECT_EQ(Format::Composite("{0}+{1}", {1, 2.5f}), "1+2.5");
}

TEST(FormatTest, MalformedPatternsAreErrors) {
  const std::vector<FormatArg> one = {1};
  // Spaces are accepted after an index but not before it, hence "{ 0}" fails. In "{0:}}" the
  // doubled brace belongs to the format as an escape, so the item is never closed. "{1}" fails
  // because there is only one argument.
  for (const char* pattern : {"{", "}", "a{", "a}b", "{0", "{0:0.0", "{1}", "{a}", "{ 0}", "{-1}",
                              "{0,}", "{0,-}", "{0,x}", "{0:{}", "{0}}", "{0:}}"}) {
    EXPECT_THROW(Format::Composite(pattern, one), FormatError) << pattern;
    EXPECT_FALSE(Format::TryComposite(pattern, one).has_value()) << pattern;
  }
  EXPECT_THROW(Format::Composite("{0}", {}), FormatError);
  EXPECT_EQ(Format::TryComposite("{0}!", one), "1!");
}

}  // namespace
}  // namespace varnos
