/*
 * Pins down two text helpers with tables of cases: one trims blanks, the other cuts a text at
 * separator characters. Both tables compare contents, and the last test compares addresses,
 * because the fields are views into the caller's text and not copies.
 */
#include "platform/base/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using Fields = std::vector<std::string_view>;

TEST(TextTest, TrimBlanksRemovesAsciiWhiteSpaceAtBothEndsOnly) {
  struct Case {
    std::string_view text, trimmed;
  };
  const Case cases[] = {
      {"", ""},     {" \t\r\n\v\f", ""},        {"a", "a"}, {"  a b  ", "a b"}, {"\ta\n", "a"},
      {"a\t", "a"}, {"\xc2\xa0x", "\xc2\xa0x"},  // only ASCII blanks
  };
  for (const Case& c : cases) EXPECT_EQ(TrimBlanks(c.text), c.trimmed) << '"' << c.text << '"';
}

TEST(TextTest, SplitKeepsOrDropsEmptyFieldsAsAsked) {
  struct Case {
    std::string_view text, separators;
    Fields kept, dropped;
  };
  // Kept fields number one more than the separators found: ",a,,b," has four commas and gives five
  // fields, of which dropping leaves "a" and "b". An empty text is thus one empty field, or none
  // when dropped.
  const Case cases[] = {
      {"", ",", {""}, {}},
      {",", ",", {"", ""}, {}},
      {"a", ",", {"a"}, {"a"}},
      {"a,b", ",", {"a", "b"}, {"a", "b"}},
      {",a,,b,", ",", {"", "a", "", "b", ""}, {"a", "b"}},
      {" a , b ", ",", {" a ", " b "}, {" a ", " b "}},   // never trimmed
      {"a;b,c", ",;", {"a", "b", "c"}, {"a", "b", "c"}},  // any of the separators
      {"a##b#", "#", {"a", "", "b", ""}, {"a", "b"}},
      {"abc", "", {"abc"}, {"abc"}},  // no separator: the whole text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " at " + std::string(c.separators));
    EXPECT_EQ(Split(c.text, c.separators), c.kept);
    EXPECT_EQ(Split(c.text, c.separators, EmptyFields::Drop), c.dropped);
  }
}

TEST(TextTest, SplitFieldsPointIntoTheText) {
  // A named string, since the views are valid only while it lives.
  std::string text = "ab,cd";
  Fields fields = Split(text, ",");
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[0].data(), text.data());
  // Offset 3 skips 'a', 'b' and the comma.
  EXPECT_EQ(fields[1].data(), text.data() + 3);
}

}  // namespace
}  // namespace engine
