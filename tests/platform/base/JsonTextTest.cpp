/*
 * Holds two text scans to their contracts: one predicts whether the JSON encoder will accept a
 * string, the other measures bracket nesting up to a limit. The first is compared with
 * nlohmann::json itself, on named cases and then on generated byte sequences, so the two cannot
 * drift apart unnoticed.
 */
#include "platform/base/JsonText.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

namespace engine {
namespace {

// What the encoder itself makes of the text.
bool EncoderTakes(const std::string& text) {
  // With its default error handler dump() throws on text that is not valid UTF-8.
  try {
    (void)nlohmann::json(text).dump();
    return true;
  } catch (const nlohmann::json::exception&) {
    return false;
  }
}

TEST(JsonTextTest, EncodableAgreesWithTheEncoder) {
  struct Case {
    const char* name;
    std::string text;
    bool encodable;
  };
  // The case with a NUL passes its length, because construction from a plain literal would stop
  // after the first character.
  const Case cases[] = {
      {"empty", "", true},
      {"ASCII with a NUL", std::string("a\0b", 3), true},
      {"two, three and four bytes", "\xc3\xa9\xe2\x82\xac\xf0\x9d\x84\x9e", true},
      {"the last code point", "\xf4\x8f\xbf\xbf", true},
      {"past the last code point", "\xf4\x90\x80\x80", false},
      {"overlong two bytes", "\xc0\x80", false},
      {"overlong three bytes", "\xe0\x80\x80", false},
      {"overlong four bytes", "\xf0\x80\x80\x80", false},
      {"a surrogate", "\xed\xa0\x80", false},
      {"a lone follower", "a\x80", false},
      {"a bad follower", "\xc3\x28", false},
      {"cut at the end", "ok\xe2\x82", false},
      {"a lead byte never used", "\xff", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JsonText::Encodable(c.text), c.encodable) << c.name;
    EXPECT_EQ(EncoderTakes(c.text), c.encodable) << c.name;
  }
  // Every pair that starts past ASCII, and the edges of the ranges of longer sequences.
  for (int a = 0x80; a < 256; ++a) {
    for (int b = 0; b < 256; ++b) {
      const std::string text{static_cast<char>(a), static_cast<char>(b)};
      ASSERT_EQ(JsonText::Encodable(text), EncoderTakes(text)) << a << " " << b;
    }
  }
  // These bytes sit on both sides of the limits for a follower byte, including the narrower
  // second-byte ranges after some leads.
  const int edges[] = {0x7f, 0x80, 0x8f, 0x90, 0x9f, 0xa0, 0xbf, 0xc0};
  for (int lead = 0xe0; lead <= 0xf7; ++lead) {
    for (int b : edges) {
      for (int c : edges) {
        for (int d : edges) {
          // For a four-byte lead this is a truncated sequence; the byte appended below completes
          // it. After a three-byte lead that extra byte has to stand by itself.
          std::string text{static_cast<char>(lead), static_cast<char>(b), static_cast<char>(c)};
          ASSERT_EQ(JsonText::Encodable(text), EncoderTakes(text)) << lead << " " << b << " " << c;
          text += static_cast<char>(d);
          ASSERT_EQ(JsonText::Encodable(text), EncoderTakes(text))
              << lead << " " << b << " " << c << " " << d;
        }
      }
    }
  }
}

TEST(JsonTextTest, NestingDepthSkipsStringsAndStopsPastTheLimit) {
  struct Case {
    std::string text;
    int limit;
    int depth;
  };
  // In the last case the running depth goes 1, 0, -1, -2, -1, 0, so the peak is 1. Holding it at
  // zero would give 2.
  const Case cases[] = {
      {"1", 10, 0},
      {R"({"a": [1, {"b": []}]})", 10, 4},
      {R"(["[[{", "\"[[", "\\"])", 10, 1},  // brackets in strings, escaped quotes
      {"[[[[[[[[", 3, 4},                   // stops once past the limit
      {"[]]][[", 10, 1},                    // not JSON: counted as it comes
  };
  for (const Case& c : cases) EXPECT_EQ(JsonText::NestingDepth(c.text, c.limit), c.depth) << c.text;
}

}  // namespace
}  // namespace engine
