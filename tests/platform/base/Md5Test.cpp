/*
 * Checks the MD5 code against published digests, first as hex text and then as raw bytes read by
 * index.
 */
#include "platform/base/Md5.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(Md5Test, KnownDigests) {
  // RFC 1321 test suite, plus bytes that are not text.
  struct Case {
    // A std::string with an explicit length keeps both bytes of the "\0\xff" input; a C string
    // would end at the zero.
    std::string input;
    const char* hex;
  } cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
      {std::string("\0\xff", 2), "d07d34efac6328007ad67c7e0a985e00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Md5::HexOf(c.input), c.hex) << c.input;
  }
  Md5::Digest d = Md5::Of("abc");
  EXPECT_EQ(d[0], 0x90);
  EXPECT_EQ(d[15], 0x72);
}

}  // namespace
}  // namespace engine
