#include "net/transport/StrRevise.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace varnos {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes B(std::string_view s) { return Bytes(s.begin(), s.end()); }

struct EncodeCase {
  std::string text;
  Bytes packed;
};

TEST(StrReviseTest, EncodesTheByteExamples) {
  const std::vector<EncodeCase> cases = {
      {"x 12ab", {120, 2, 12, 97, 98}},
      {"x 0 ", {120, 14, 32}},
      {"x 0", {120, 32, 48}},  // a zero at the very end stays text
      {"x  5", {120, 32, 2, 5}},
      {"x -7", {120, 1, 7}},
      {"x -0", B("x -0")},
      {"x 007", B("x 007")},
      {"x -", B("x -")},
      {"x 300", {120, 4, 44, 1}},
      {"x 70000", {120, 6, 112, 17, 1}},
      {"x 16777216", {120, 8, 0, 0, 0, 1}},
      {"x 4294967296", {120, 16, 0, 0, 0, 0, 1, 0, 0, 0}},
      {"x -255", {120, 1, 255}},
      {"x 256", {120, 4, 0, 1}},
      {"x 9999999999999999999", {120, 16, 255, 255, 231, 137, 4, 35, 199, 138}},
      {"x 99999999999999999999", B("x 99999999999999999999")},
      {"12 34", {'1', '2', 2, 34}},                   // the first field is always copied
      {"ab12 x", B("ab12 x")},                        // digits glued after letters stay text
      {std::string("x 0\0y", 5), {120, 14, 0, 'y'}},  // a zero before a NUL byte is packed too
      {" ", {32}},
      {"sHeart 5 -1", {'s', 'H', 'e', 'a', 'r', 't', 2, 5, 1, 1}},
  };
  for (const EncodeCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StrRevise::Encode(c.text), c.packed);
    EXPECT_LE(StrRevise::Encode(c.text).size(), c.text.size());
  }
  EXPECT_TRUE(StrRevise::Encode("").empty());
}

TEST(StrReviseTest, SetNumberPicksTheSmallestToken) {
  struct Case {
    std::uint64_t value;
    bool negative;
    Bytes token;
  };
  const std::vector<Case> cases = {
      {0, false, {2, 0}},
      {255, true, {1, 255}},
      {0xFFFF, false, {4, 255, 255}},
      {0x10000, true, {5, 0, 0, 1}},
      {0xFFFFFFFF, false, {8, 255, 255, 255, 255}},
      {0x100000000, true, {15, 0, 0, 0, 0, 1, 0, 0, 0}},
      {~std::uint64_t{0}, false, {16, 255, 255, 255, 255, 255, 255, 255, 255}},
  };
  for (const Case& c : cases) {
    std::uint8_t buffer[16] = {};
    std::size_t size = 3;
    StrRevise::SetNumber(buffer, size, c.value, c.negative);
    EXPECT_EQ(Bytes(buffer + 3, buffer + size), c.token) << c.value;
  }
}

TEST(StrReviseTest, DecodesTokensAndText) {
  const std::vector<EncodeCase> cases = {
      {" 5", {23, 2, 5}},        // one blank, not two
      {"  05", {23, 14, 2, 5}},  // the mark survives the zero token
      {"a 5", {'a', 23, 2, 5}},
      {"x 12ab", {120, 2, 12, 97, 98}},
      {"\xE4\xB8\xAD 1", {228, 184, 173, 2, 1}},
      {"x -4294967296", {'x', 15, 0, 0, 0, 0, 1, 0, 0, 0}},
      {" -0", {1, 0}},
      {"a\xC2\x80"
       "b",
       {'a', 0x80, 'b'}},  // 0x80 alone is U+0080
      {"\xEF\xBF\xBD"
       "a",
       {0xC3, 'a'}},                               // a cut sequence
      {"\xEF\xBF\xBD\xEF\xBF\xBD", {0xFF, 0xFE}},  // bytes that never start UTF-8
      {"\xEF\xBF\xBD", {0xE4, 0xB8}},              // one replacement per ill-formed part
      // An encoded surrogate: each of its bytes is an ill-formed part.
      {"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", {0xED, 0xA0, 0x80}},
      {"\xF0\x9F\x98\x80", {0xF0, 0x9F, 0x98, 0x80}},
      {"a#b", {'a', '#', 'b'}},
  };
  for (const EncodeCase& c : cases) {
    EXPECT_EQ(StrRevise::Decode(c.packed), c.text) << c.text;
  }
  EXPECT_EQ(StrRevise::Decode({}), "");
}

TEST(StrReviseTest, ACutNumberTokenIsAnError) {
  for (const Bytes& bytes : {Bytes{'x', 2}, Bytes{'x', 4, 1}, Bytes{6, 1, 2}, Bytes{8, 1, 2, 3},
                             Bytes{16, 1, 2, 3, 4, 5, 6, 7}, Bytes{'a', 23, 15}}) {
    EXPECT_THROW(StrRevise::Decode(bytes), StrReviseError);
  }
}

// Texts free of the token bytes decode back to themselves.
TEST(StrReviseTest, RoundTripsMessageTexts) {
  std::vector<std::string> texts = {
      "sUser 12 300 -70000 0 name 0 4294967296 9223372036854775807 -9223372036854775808",
      "sLoadItem 1001,5,1|1002,3,0 0",
      "cLogin 18446744073709551615 player_1",
      "sText 5 a,,b   12  0  -0  007 0",
      "sPartner \xE5\x90\x8D\xE5\xAD\x97 3 -1",
      "  leading  and trailing  ",
      "x 12ab 34-5 -6x",
  };
  std::mt19937 random(7);
  const std::string alphabet = "0123456789 -ab,|";
  for (int i = 0; i < 500; ++i) {
    std::string t;
    for (int n = static_cast<int>(random() % 40); n > 0; --n)
      t += alphabet[random() % alphabet.size()];
    texts.push_back(t);
  }
  for (const std::string& t : texts) {
    EXPECT_EQ(StrRevise::Decode(StrRevise::Encode(t)), t) << t;
  }
}

}  // namespace
}  // namespace varnos
