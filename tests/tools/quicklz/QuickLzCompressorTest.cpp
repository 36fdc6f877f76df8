#include "tools/quicklz/QuickLzCompressor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "net/transport/QuickLZ.h"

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
    }
  }
}

}  // namespace
}  // namespace varnos
