/*
 * Pins the comma-separated line form of a VersionNumInfo: path, version, size, digest and local
 * flag. Parse is told how many fields to expect and reports a refusal through an empty result and
 * an optional error text. ToLine writes all five fields, and its output must parse back to an
 * equal value.
 */
#include <gtest/gtest.h>

#include "data/assets/VersionNumInfo.h"

namespace varnos {
namespace {

using Fields = VersionNumInfo::Fields;

TEST(VersionNumInfoTest, ReadsTheFieldsOfEachTable) {
  // The trailing carriage return and newline must not spoil the last field, which still has to
  // read as 0.
  const char* line = "config/configpackage.bundle,12,1.5,0123456789abcdef0123456789abcdef,0\r\n";
  auto five = VersionNumInfo::Parse(line, Fields::Five);
  ASSERT_TRUE(five);
  EXPECT_EQ(five->shortUrl, "config/configpackage.bundle");
  EXPECT_EQ(five->version, 12);
  EXPECT_FLOAT_EQ(five->size, 1.5f);
  EXPECT_EQ(five->md5, "0123456789abcdef0123456789abcdef");
  EXPECT_FALSE(five->islocal);

  // Packaged and server lines are read for four fields, more are ignored.
  auto four =
      VersionNumInfo::Parse("a/b.bundle,3,2,0123456789abcdef0123456789abcdef", Fields::Four);
  ASSERT_TRUE(four);
  // The flag is not part of a four-field line, so it stays false.
  EXPECT_FALSE(four->islocal);
  // With three fields the digest column is not looked at: "anything" would be no valid digest, yet
  // the line is accepted and md5 stays empty.
  auto three = VersionNumInfo::Parse("a/b.bundle,3,2,anything,x", Fields::Three);
  ASSERT_TRUE(three);
  EXPECT_EQ(three->md5, "");
}

TEST(VersionNumInfoTest, RefusesLinesOutsideTheExpectedForm) {
  // A well-formed digest is appended to each line below, so a refusal comes from the part before
  // it.
  const std::string md5 = ",0123456789abcdef0123456789abcdef";
  const char* bad[] = {
      "",                        // blank
      "../up.bundle,1,2",        // leaves the folder
      "/abs.bundle,1,2",         // absolute
      "C:/x.bundle,1,2",         // drive
      "a\\b.bundle,1,2",         // backslash
      "a b.bundle,1,2",          // blank in a name
      "a/.bundle,1,2",           // no file name
      "a/b.zip,1,2",             // not a bundle
      "a.bundle,x,2",            // version
      "a.bundle,99999999999,2",  // version out of range
      "a.bundle,1,-2",           // negative size
      "a.bundle,1,1e9",          // exponent
      "a.bundle,1,inf",          // not finite
  };
  for (const char* line : bad) {
    std::string error;
    EXPECT_FALSE(VersionNumInfo::Parse(std::string(line) + md5, Fields::Four, &error)) << line;
    EXPECT_FALSE(error.empty()) << line;
  }
  EXPECT_FALSE(VersionNumInfo::Parse("a.bundle,1,2", Fields::Four));  // too few fields
  // Digests must be in lower case; the same digits in upper case are refused.
  EXPECT_FALSE(
      VersionNumInfo::Parse("a.bundle,1,2,0123456789ABCDEF0123456789ABCDEF", Fields::Four));
  // A local flag of 2 is refused rather than read as true.
  EXPECT_FALSE(VersionNumInfo::Parse("a.bundle,1,2" + md5 + ",2", Fields::Five));
}

TEST(VersionNumInfoTest, WritesTheDeviceLineWithTheShortestSizeText) {
  VersionNumInfo info{"language/chinese.bundle", 7, 0.8027344f, "0123456789abcdef0123456789abcdef",
                      true};
  EXPECT_EQ(info.ToLine(),
            "language/chinese.bundle,7,0.8027344,0123456789abcdef0123456789abcdef,1");
  EXPECT_EQ(VersionNumInfo::SizeText(1.5f), "1.5");
  EXPECT_EQ(VersionNumInfo::SizeText(2.f), "2");
  EXPECT_EQ(VersionNumInfo::SizeText(0.1f), "0.1");
  EXPECT_EQ(VersionNumInfo::SizeText(1234.567f), "1234.567");
  // The shortest size text still has to give back the identical float, since the comparison covers
  // the whole value.
  auto back = VersionNumInfo::Parse(info.ToLine(), Fields::Five);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, info);
}

}  // namespace
}  // namespace varnos
