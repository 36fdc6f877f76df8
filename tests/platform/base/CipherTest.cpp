/*
 * Checks DES in CBC mode with PKCS#7 padding, and Base64, against known vectors, round trips and
 * malformed input. Keys, initialisation vectors and expected bytes are written as hex and turned
 * into blocks by two small helpers. Decoding and decryption report failure through an empty
 * optional, which is why results are tested for presence as well as for value.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/Base64.h"
#include "platform/base/Des.h"

namespace engine {
namespace {

// Takes two digits at a time, so an odd last digit is dropped: "abc" gives the single byte 0xab. A
// pair that does not start with a hex digit makes std::stoi throw.
std::string FromHex(std::string_view hex) {
  std::string out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    out += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  return out;
}

// The text must supply two digits for each byte of the block, since the decoded bytes are indexed
// without a length check.
Des::Block BlockOf(std::string_view hex) {
  Des::Block b{};
  std::string bytes = FromHex(hex);
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(bytes[i]);
  return b;
}

// The CBC example of FIPS 81, then one block of PKCS#7 padding.
TEST(DesTest, MatchesTheStandardCbcVectorAndPadsAFullBlock) {
  const Des::Block key = BlockOf("0123456789abcdef");
  const Des::Block iv = BlockOf("1234567890abcdef");
  const std::string plain = "Now is the time for all ";
  std::string cipher = Des::Encrypt(plain, key, iv);
  ASSERT_EQ(cipher.size(), 32u);
  EXPECT_EQ(cipher.substr(0, 24), FromHex("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6"));
  auto back = Des::Decrypt(cipher, key, iv);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, plain);
}

TEST(DesTest, RoundTripsEveryLengthAroundABlock) {
  const Des::Block key = BlockOf("3132333435363738");
  const Des::Block iv = BlockOf("0102030405060708");
  for (std::size_t n = 0; n <= 17; ++n) {
    std::string plain(n, '\0');
    // The product passes 255 at i = 7, where 259 wraps to 3, so the data covers zero and bytes
    // above 0x7f.
    for (std::size_t i = 0; i < n; ++i) plain[i] = static_cast<char>(i * 37);
    std::string cipher = Des::Encrypt(plain, key, iv);
    // Padding adds at least one byte: 7 bytes give 8, but 8 bytes give 16.
    EXPECT_EQ(cipher.size(), (n / 8 + 1) * 8) << n;
    EXPECT_EQ(Des::Decrypt(cipher, key, iv), plain) << n;
  }
}

TEST(DesTest, RefusesBadLengthsAndBadPadding) {
  const Des::Block key = BlockOf("3132333435363738");
  const Des::Block iv = BlockOf("0102030405060708");
  std::string cipher = Des::Encrypt("a record of some length", key, iv);
  std::string error;
  EXPECT_FALSE(Des::Decrypt("", key, iv, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(Des::Decrypt(cipher.substr(0, cipher.size() - 1), key, iv, &error));
  EXPECT_NE(error.find("multiple"), std::string::npos);
  std::string flipped = cipher;
  // The text is 23 bytes, so the last block ends in one padding byte. In CBC, changing a bit of
  // the last cipher block scrambles that whole block on decryption, padding included.
  flipped.back() = static_cast<char>(flipped.back() ^ 0x01);
  EXPECT_FALSE(Des::Decrypt(flipped, key, iv, &error));
  EXPECT_EQ(error, "the padding is not valid");
  // Parity bits are ignored: keys that differ only there are the same key.
  EXPECT_EQ(Des::Decrypt(cipher, BlockOf("3132333435363739"), iv), "a record of some length");
  // 0x38 and 0x48 differ above the lowest bit, so this really is another key. Either a failed
  // decryption or different text satisfies the check.
  EXPECT_NE(Des::Decrypt(cipher, BlockOf("3132333435363748"), iv), "a record of some length");
}

TEST(Base64Test, EncodesWithPaddingAndDecodesBack) {
  struct Case {
    const char* plain;
    const char* text;
  } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Base64::Encode(c.plain), c.text);
    EXPECT_EQ(Base64::Decode(c.text), std::string(c.plain));
  }
  // The explicit length is needed because the first byte is zero and would otherwise end the
  // string.
  std::string binary("\x00\xff\x10\x80", 4);
  EXPECT_EQ(Base64::Decode(Base64::Encode(binary)), binary);
}

TEST(Base64Test, RefusesTextThatIsNotBase64) {
  for (const char* bad : {"Zm9v!", "Zg=", "Z", "Zm9v=Zm9v", "\xff\xfe"})
    EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

}  // namespace
}  // namespace engine
