/*
 * Checks the shape and uniqueness of generated GUIDs, and the length and variety of random byte
 * strings.
 */
#include "platform/base/OsRandom.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace engine {
namespace {

TEST(OsRandomTest, GuidsAreVersion4LowerHexAndUnique) {
  // The fixed 4 is the version digit, and [89ab] holds the variant bits 10 in its top two bits.
  const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  std::set<std::string> seen;
  for (int i = 0; i < 2000; ++i) {
    std::string guid = OsRandom::NewGuid();
    ASSERT_EQ(guid.size(), 36u);
    ASSERT_TRUE(std::regex_match(guid, form)) << guid;
    seen.insert(guid);
  }
  EXPECT_EQ(seen.size(), 2000u);
}

TEST(OsRandomTest, BytesHaveTheAskedSizeAndDiffer) {
  EXPECT_TRUE(OsRandom::Bytes(0).empty());
  std::string a = OsRandom::Bytes(32), b = OsRandom::Bytes(32);
  EXPECT_EQ(a.size(), 32u);
  EXPECT_NE(a, b);
  // Large requests may come back from the kernel in parts; all must be filled.
  std::string large = OsRandom::Bytes(1 << 20);
  ASSERT_EQ(large.size(), 1u << 20);
  // An unfilled tail would still be zeros; 64 random bytes are all zero with chance 2^-512.
  EXPECT_NE(large.substr(large.size() - 64), std::string(64, '\0'));
}

}  // namespace
}  // namespace engine
