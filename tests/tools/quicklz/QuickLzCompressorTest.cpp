#include "tools/quicklz/QuickLzCompressor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "net/transport/QuickLZ.h"
#include "tools/quicklz/QuickLzStrictCheck.h"

namespace varnos {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Mode = QuickLzCompressor::Mode;
using Header = QuickLzCompressor::Header;

std::uint32_t Announced(const Bytes& block) {
  if (block[0] & 2)
    return block[5] | block[6] << 8 | block[7] << 16 | std::uint32_t{block[8]} << 24;
  return block[2];
}
std::uint32_t OwnSize(const Bytes& block) {
  if (block[0] & 2)
    return block[1] | block[2] << 8 | block[3] << 16 | std::uint32_t{block[4]} << 24;
  return block[1];
}

// The choices the compressor makes on its own: which header, stored or compressed, and the
// sizes it writes; every block unpacks to its input.
TEST(QuickLzCompressorTest, HeadersModesAndSizes) {
  Bytes repetitive(600, 'a');
  Bytes noise;
  for (int i = 0; i < 200; ++i) noise.push_back(static_cast<std::uint8_t>(i * 7919 % 251));
  struct Case {
    const char* what;
    Bytes input;
    Mode mode;
    Header header;
    bool compressed;
    bool longHeader;
  };
  const Case cases[] = {
      {"empty, auto", {}, Mode::Auto, Header::Auto, false, false},
      {"small noise stays stored", noise, Mode::Auto, Header::Auto, false, false},
      {"repetition compresses, long header for 600 bytes", repetitive, Mode::Auto, Header::Auto,
       true, true},
      {"forced stored", repetitive, Mode::Stored, Header::Auto, false, true},
      {"forced compressed noise", noise, Mode::Compressed, Header::Auto, true, false},
      {"forced long header", Bytes(20, 'x'), Mode::Compressed, Header::Long, true, true},
  };
  for (int level : {1, 3}) {
    for (const Case& c : cases) {
      Bytes block = QuickLzCompressor::Compress(c.input, level, c.mode, c.header);
      ASSERT_FALSE(block.empty()) << c.what;
      EXPECT_EQ(QuickLZ::Level(block[0]), level) << c.what;
      EXPECT_EQ((block[0] & 1) != 0, c.compressed) << c.what;
      EXPECT_EQ((block[0] & 2) != 0, c.longHeader) << c.what;
      EXPECT_EQ(Announced(block), c.input.size()) << c.what;
      EXPECT_EQ(OwnSize(block), block.size()) << c.what;
      Bytes out;
      ASSERT_TRUE(QuickLZ::Decompress(block, out)) << c.what << " level " << level;
      EXPECT_EQ(out, c.input) << c.what << " level " << level;
      EXPECT_EQ(QuickLzStrictCheck::Check(block, out), "") << c.what << " level " << level;
    }
  }
}

Bytes B(std::string_view s) { return Bytes(s.begin(), s.end()); }
Bytes Le32(std::uint32_t v) {
  return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
          static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
}
// A compressed block with a short header around `body`, which starts with its control word.
Bytes Short(int level, std::uint8_t size, std::initializer_list<Bytes> body) {
  Bytes out{static_cast<std::uint8_t>(1 | level << 2), 0, size};
  for (const Bytes& b : body) out.insert(out.end(), b.begin(), b.end());
  out[1] = static_cast<std::uint8_t>(out.size());
  return out;
}

// Blocks built by hand, one rule broken each: the client's unpacker takes the first three (it
// reads an unset level 1 entry as position 0 and copies overlaps at any distance), other
// unpackers of the format do not.
TEST(QuickLzStrictCheckTest, RefusesWhatTheFormatForbidsAndTakesWhatItAllows) {
  const std::string tail = "0123456789!";
  struct Case {
    const char* what;
    Bytes block;
    std::string fault;  // the start of the check's answer; "" for a good block
  };
  Bytes ownSizeWrong = Short(3, 14, {Le32(0x80000000), B("abcdefghijklmn")});
  ++ownSizeWrong[1];
  const Case cases[] = {
      // Level 1: "abcd", a match of "abc" through its entry, "Z", a match of "dab" entered
      // after the first match.
      {"level 1 through entered hashes",
       Short(1, 22, {Le32(0x80000050), B("abcd"), {0x71, 0x45}, B("Z"), {0x21, 0x74}, B(tail)}),
       ""},
      // Level 3: "abc" repeated from 3 bytes back, 10 bytes (the 2-byte form with a length).
      {"level 3 at distance 3", Short(3, 24, {Le32(0x80000008), B("abc"), {0xDE, 0x00}, B(tail)}),
       ""},
      {"stored", {0x0C, 8, 5, 'h', 'e', 'l', 'l', 'o'}, ""},
      {"level 3 at distance 1",
       Short(3, 20, {Le32(0x80000002), B("a"), {0x04}, B("bcdefghijklmnopq")}),
       "a match at distance 1"},
      {"level 3 at distance 2",
       Short(3, 20, {Le32(0x80000004), B("ab"), {0x08}, B("cdefghijklmnopq")}),
       "a match at distance 2"},
      // "a", then the hash of "aaa" (0x777), which nothing entered.
      {"level 1 through an unset entry",
       Short(1, 20, {Le32(0x80000002), B("a"), {0x71, 0x77}, B("bcdefghijklmnopq")}),
       "a match through a table entry the block never set"},
      {"level 1 of 2 bytes",
       Short(1, 22, {Le32(0x80000010), B("abcd"), {0x70, 0x45, 2}, B("efghijklmnopqrst")}),
       "a match shorter than 3 bytes"},
      {"a match among the last 10 bytes",
       Short(3, 14, {Le32(0x80000010), B("abcd"), {0x0C}, B("efghijk")}),
       "a match in the last 10 bytes"},
      {"a match into the last 4 bytes",
       Short(3, 16, {Le32(0x80000008), B("abc"), {0xDE, 0x00}, B("xyz")}),
       "a match that ends in the last 4 bytes"},
      {"a control word without its end marker", Short(3, 5, {Le32(0), B("hello")}),
       "a control word without its end marker"},
      {"bytes after the last literal", Short(3, 5, {Le32(0x80000000), B("helloX")}),
       "1 bytes after the last literal"},
      {"cut before its last literal", Short(3, 5, {Le32(0x80000000), B("hell")}),
       "cut before a literal"},
      {"its own size wrong", ownSizeWrong, "announces 22 bytes of its own but has 21"},
      {"stored with more than its data",
       {0x0C, 9, 5, 'h', 'e', 'l', 'l', 'o', '!'},
       "a stored block that is not its header and its data"},
      {"level 2", {0x09, 3, 0}, "level 2 is neither 1 nor 3"},
  };
  for (const Case& c : cases) {
    Bytes out;
    const std::string fault = QuickLzStrictCheck::Check(c.block, out);
    if (c.fault.empty()) {
      EXPECT_EQ(fault, "") << c.what;
      Bytes unpacked;
      ASSERT_TRUE(QuickLZ::Decompress(c.block, unpacked)) << c.what;
      EXPECT_EQ(out, unpacked) << c.what;
    } else {
      EXPECT_TRUE(fault.starts_with(c.fault)) << c.what << ": " << fault;
    }
  }
}

Bytes Repeat(std::string_view pattern, std::size_t size) {
  Bytes out;
  while (out.size() < size)
    out.push_back(static_cast<std::uint8_t>(pattern[out.size() % pattern.size()]));
  return out;
}

// Every block the compressor makes of runs, of server-like text and of every input of the fuzz
// corpora keeps the format's rules, unpacks to its input and comes out the same each time.
TEST(QuickLzStrictCheckTest, EveryBlockOfTheCompressorKeepsTheRules) {
  std::vector<std::pair<std::string, Bytes>> inputs;
  for (std::string_view pattern : {" ", "ab", "abc", "abcd", "  x"}) {
    for (std::size_t size : {0u, 1u, 4u, 10u, 11u, 12u, 15u, 40u, 300u, 70000u})
      inputs.emplace_back("\"" + std::string(pattern) + "\" x " + std::to_string(size),
                          Repeat(pattern, size));
  }
  std::string lines;
  for (int i = 0; lines.size() < 20000; ++i)
    lines += "sItem " + std::to_string(i % 97) + " 1001,5,1|1002,3,0#    sHeart " +
             std::to_string(i) + "#";
  inputs.emplace_back("server lines", B(lines));
  const std::filesystem::path corpora =
      std::filesystem::path(VARNOS_SOURCE_DIR) / "tests/fuzz/corpus";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(corpora)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path(), std::ios::binary);
    inputs.emplace_back(entry.path().lexically_relative(corpora).string(),
                        Bytes(std::istreambuf_iterator<char>(file), {}));
  }
  ASSERT_GT(inputs.size(), 1000u);
  for (const auto& [what, input] : inputs) {
    for (int level : {1, 3}) {
      const Bytes block = QuickLzCompressor::Compress(input, level, Mode::Compressed);
      Bytes out;
      ASSERT_EQ(QuickLzStrictCheck::Check(block, out), "") << what << ", level " << level;
      ASSERT_EQ(out, input) << what << ", level " << level;
      ASSERT_EQ(QuickLzCompressor::Compress(input, level, Mode::Compressed), block) << what;
    }
  }
}

}  // namespace
}  // namespace varnos
