#include "net/transport/QuickLZ.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tools/quicklz/QuickLzCompressor.h"
#include "tools/quicklz/QuickLzStrictCheck.h"

namespace varnos {
namespace {

using Bytes = std::vector<std::uint8_t>;
using varnos::QuickLzCompressor;

Bytes B(std::string_view s) { return Bytes(s.begin(), s.end()); }
Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
Bytes Le32(std::uint32_t v) {
  return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
          static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
}
std::string Unpack(const Bytes& block) {
  Bytes out;
  if (!QuickLZ::Decompress(block, out)) return "<failed>";
  return std::string(out.begin(), out.end());
}
// A match as the format defines it: byte by byte from `distance` back, so overlaps repeat.
void Copy(std::string& out, std::size_t distance, std::size_t length) {
  for (std::size_t k = 0; k < length; ++k) out += out[out.size() - distance];
}

// Level 1, short header, 22 bytes. Literals "abcd"; a match naming the hash of "abc" (0x457,
// position 0); "Z"; a match naming the hash of "dab" (0x742), which only the hashing that
// follows the first match put into the table (position 3); then the 11 literals of the end.
const Bytes kLevel1Table = Cat({{0x05, 27, 22},
                                Le32(0x80000050),
                                B("abcd"),
                                {0x71, 0x45},
                                B("Z"),
                                {0x21, 0x74},
                                B("0123456789!")});
// Level 1: "qabc", then a match of the three-byte form (zero length nibble, length 20 in the
// third byte) from position 1, which overlaps its own output.
const Bytes kLevel1Long =
    Cat({{0x05, 25, 35}, Le32(0x80000010), B("qabc"), {0x70, 0x45, 20}, B("0123456789!")});

// Level 3, long header, 1,094 bytes: ten literals, then every match form.
Bytes Level3Forms() {
  Bytes body = Cat({Le32(0x8003FC00), B("abcdefghij")});
  for (int i = 0; i < 4; ++i) body = Cat({body, {0x83, 0x7F, 0x05, 0x00}});  // 4 bytes: 10, 258
  body = Cat({body,
              {0xCA, 0xFF},        // 2 bytes with a length: distance 1023 in bits 6-15, length 5
              {0x14},              // 1 byte: distance 5, length 3
              {0x1D, 0x00},        // 2 bytes: distance 7, length 3
              {0x73, 0x0A, 0x00},  // 3 bytes: distance 20, length 30
              B("0123456789!")});
  Bytes header = Cat({{0x0F}, Le32(static_cast<std::uint32_t>(9 + body.size())), Le32(1094)});
  return Cat({header, body});
}

TEST(QuickLZTest, UnpacksHandBuiltBlocks) {
  EXPECT_EQ(Unpack(kLevel1Table), "abcdabcZdab0123456789!");
  EXPECT_EQ(Unpack(kLevel1Long), "qabcabcabcabcabcabcabcab0123456789!");

  std::string forms = "abcdefghij";
  for (int i = 0; i < 4; ++i) Copy(forms, 10, 258);
  Copy(forms, 1023, 5);
  Copy(forms, 5, 3);
  Copy(forms, 7, 3);
  Copy(forms, 20, 30);
  forms += "0123456789!";
  ASSERT_EQ(forms.size(), 1094u);
  EXPECT_EQ(Unpack(Level3Forms()), forms);
}

// A level 1 match that names a hash its block never entered copies from position 0, whatever
// blocks the thread unpacked before: here "dab" (0x742), which kLevel1Table enters.
TEST(QuickLZTest, AnUnenteredHashReadsPositionZeroWhateverCameBefore) {
  const Bytes block =
      Cat({{0x05, 24, 18}, Le32(0x80000010), B("wxyz"), {0x21, 0x74}, B("0123456789!")});
  const std::string expected = "wxyzwxy0123456789!";
  EXPECT_EQ(Unpack(block), expected);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Unpack(kLevel1Table), "abcdabcZdab0123456789!");
    EXPECT_EQ(Unpack(block), expected);
  }
  std::string fresh;
  std::thread([&] { fresh = Unpack(block); }).join();
  EXPECT_EQ(fresh, expected);
}

TEST(QuickLZTest, StoredBlocksAndTheTail) {
  // Stored: exactly S bytes after the header, whatever follows.
  EXPECT_EQ(Unpack(Cat({{0x04, 8, 5}, B("hello junk")})), "hello");
  EXPECT_EQ(Unpack(Cat({{0x0E}, Le32(14), Le32(5), B("hello")})), "hello");
  EXPECT_EQ(Unpack(Cat({{0x0C, 3, 0}})), "");
  // Compressed with S below 11: every byte goes through the tail rule after the control word.
  EXPECT_EQ(Unpack(Cat({{0x05, 12, 5}, Le32(0x80000000), B("hello")})), "hello");
  EXPECT_EQ(Unpack(Cat({{0x0D, 12, 5}, Le32(0x80000000), B("hello")})), "hello");
  EXPECT_EQ(Unpack(Cat({{0x05, 7, 0}, Le32(0x80000000)})), "");
  // 40 literals: a control word after the first 31 of them is skipped unread.
  const std::string text = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn";
  EXPECT_EQ(Unpack(Cat({{0x05, 51, 40},
                        Le32(0x80000000),
                        B(text.substr(0, 31)),
                        Le32(0xFFFFFFFF),
                        B(text.substr(31))})),
            text);
}

TEST(QuickLZTest, RefusesBlocksThatBreakTheRules) {
  const Bytes cases[] = {
      {},
      {0x05},
      {0x07, 0, 0, 0, 0, 0, 0, 0},
      Cat({{0x04, 6, 5}, B("hel")}),  // stored, shorter than announced
      Cat({{0x07}, Le32(30), Le32(QuickLZ::kMaxDecompressedSize + 1), Le32(0x80000000)}),
      Cat({{0x06}, Le32(30), Le32(QuickLZ::kMaxDecompressedSize + 1), B("abc")}),
      Cat({{0x05, 12, 5}, Le32(0x80000001), {0x71, 0x45}, B("abc")}),  // a match before any output
      Cat({{0x0D, 12, 20}, Le32(0x80000001), {0x00}, B("abcdefgh")}),  // level 3, distance 0
      Cat({{0x0D, 12, 20}, Le32(0x80000002), B("a"), {0x08}, B("bcdefgh")}),  // distance 2 > 1
      // Level 1: "abc", then a match of 20 bytes that would end past S = 14.
      Cat({{0x05, 30, 14}, Le32(0x80000008), B("abc"), {0x70, 0x45, 20}, B("0123456789")}),
      Cat({{0x05, 30, 5}, Le32(0x80000000), B("hel")}),  // the tail runs out of input
      Cat({{0x05, 30, 40}, Le32(0x80000000), B(std::string(31, 'x'))}),  // its next word is cut
      Cat({{0x00, 3, 0}}),  // level 0 is not for the unpacker
      Cat({{0x09, 3, 0}}),  // nor is level 2
  };
  for (const Bytes& block : cases) {
    Bytes out;
    EXPECT_FALSE(QuickLZ::Decompress(block, out)) << ::testing::PrintToString(block);
  }
  // Cut anywhere, a good block fails without reading past its end.
  for (const Bytes& good : {kLevel1Table, kLevel1Long, Level3Forms()}) {
    for (std::size_t n = 0; n < good.size(); ++n) {
      Bytes out;
      EXPECT_FALSE(QuickLZ::Decompress(std::span(good.data(), n), out)) << n;
    }
  }
}

// No block in a 32,767-byte frame can unpack to more than about 2.7 MB: 4 MiB is the cap.
TEST(QuickLZTest, TheAnnouncedSizeIsCappedAtFourMebibytes) {
  EXPECT_EQ(QuickLZ::kMaxDecompressedSize, 4u << 20);
  Bytes data(QuickLZ::kMaxDecompressedSize, 'x');
  Bytes block = QuickLzCompressor::Compress(data, 1, QuickLzCompressor::Mode::Compressed);
  Bytes out;
  ASSERT_TRUE(QuickLZ::Decompress(block, out));
  EXPECT_EQ(out.size(), data.size());
  EXPECT_EQ(QuickLzStrictCheck::Check(block, out), "");
  data.push_back('x');
  block = QuickLzCompressor::Compress(data, 1, QuickLzCompressor::Mode::Compressed);
  EXPECT_FALSE(QuickLZ::Decompress(block, out));
}

TEST(QuickLZTest, UnpacksWhatTheFixtureCompresses) {
  std::mt19937 random(11);
  auto text = [&](std::size_t size) {
    static const char* words[] = {"sItem ", "1001,5,1|", "1002,3,0|",     "sPartnerAttr ", "hp ",
                                  "4500 ",  "#",         "sUser 12 300 ", "\xE5\x90\x8D "};
    std::string s;
    while (s.size() < size) s += words[random() % 9];
    s.resize(size);
    return Bytes(s.begin(), s.end());
  };
  auto noise = [&](std::size_t size) {
    Bytes b(size);
    for (auto& x : b)
      x = static_cast<std::uint8_t>(random() % 7 == 0 ? random() : 'a' + random() % 3);
    return b;
  };
  std::vector<Bytes> inputs;
  for (std::size_t n = 0; n <= 80; ++n) {
    inputs.push_back(text(n));
    inputs.push_back(noise(n));
  }
  for (std::size_t n : {255u, 256u, 1000u, 32767u, 200000u}) {
    inputs.push_back(text(n));
    inputs.push_back(noise(n));
  }
  inputs.push_back(Bytes(100000, 'z'));

  using Mode = QuickLzCompressor::Mode;
  using Header = QuickLzCompressor::Header;
  for (int level : {1, 3}) {
    bool smaller = false;
    for (const Bytes& input : inputs) {
      for (Mode mode : {Mode::Compressed, Mode::Stored}) {
        Bytes block = QuickLzCompressor::Compress(input, level, mode);
        EXPECT_EQ(QuickLZ::Level(block[0]), level);
        EXPECT_EQ(block[0] & 1, mode == Mode::Compressed ? 1 : 0);
        Bytes out;
        ASSERT_TRUE(QuickLZ::Decompress(block, out)) << level << " " << input.size();
        ASSERT_EQ(out, input) << level << " " << input.size();
        ASSERT_EQ(QuickLzStrictCheck::Check(block, out), "") << level << " " << input.size();
        if (mode == Mode::Compressed && input.size() > 1000 && block.size() * 3 < input.size()) {
          smaller = true;
        }
      }
    }
    EXPECT_TRUE(smaller) << "level " << level << " never compressed";
    Bytes small = text(40);
    EXPECT_EQ(QuickLzCompressor::Compress(small, level, Mode::Compressed, Header::Long)[0] & 2, 2);
    Bytes out;
    ASSERT_TRUE(QuickLZ::Decompress(
        QuickLzCompressor::Compress(small, level, Mode::Compressed, Header::Long), out));
    EXPECT_EQ(out, small);
  }
}

}  // namespace
}  // namespace varnos
