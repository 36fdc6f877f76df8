/*
 * Checks the random number generator and how its 32-bit words become ints and floats. Random draws
 * from one shared source, which a test replaces with a seeded generator or with a scripted list of
 * words. Scripted words reach edges that seeded draws would almost never hit, such as the lowest
 * and highest word.
 */
#include "platform/base/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <deque>
#include <limits>
#include <set>
#include <vector>

#include "platform/base/Pcg32.h"

namespace engine {
namespace {

// Hands out the given words in order, then repeats the last one.
class ScriptedSource : public RandomSource {
 public:
  // Needs at least one word, since Next reads the front without a check.
  explicit ScriptedSource(std::deque<std::uint32_t> words) : words_(std::move(words)) {}
  void Seed(std::uint64_t) override {}
  std::uint32_t Next() override {
    ++draws;
    std::uint32_t word = words_.front();
    if (words_.size() > 1) words_.pop_front();
    return word;
  }
  int draws = 0;

 private:
  std::deque<std::uint32_t> words_;
};

class RandomTest : public ::testing::Test {
 protected:
  // The source outlives a test, so it is dropped here to keep a seed or script from reaching the
  // next one.
  void TearDown() override { Random::SetSource(nullptr); }
  // Random takes ownership; use the returned reference only while this source is installed.
  ScriptedSource& Script(std::deque<std::uint32_t> words) {
    auto source = std::make_unique<ScriptedSource>(std::move(words));
    ScriptedSource& ref = *source;
    Random::SetSource(std::move(source));
    return ref;
  }
};

TEST_F(RandomTest, GeneratorGivesThePublishedPcg32Sequence) {
  Pcg32 generator(42, 54);
  const std::uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                    0x83d2f293, 0xbfa4784b, 0xcbed606e};
  for (std::uint32_t word : expected) EXPECT_EQ(generator.Next(), word);
}

TEST_F(RandomTest, SameSeedSameDrawsDifferentSeedOthers) {
  auto draw = [] {
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
      out.push_back(static_cast<float>(Random::Range(-1000, 1000)));
      out.push_back(Random::Range(-1.0f, 1.0f));
      out.push_back(Random::value());
    }
    return out;
  };
  Random::InitState(12345);
  auto first = draw();
  Random::InitState(12345);
  EXPECT_EQ(draw(), first);
  Random::InitState(-12345);
  EXPECT_NE(draw(), first);

  // Pinned, so that a change of the generator or the mapping shows.
  Random::InitState(42);
  // The word is the first one of Pcg32(42, 54) above, 2707161783, so the result is 83.
  EXPECT_EQ(Random::Range(0, 100), static_cast<int>(0xa15c02b7u % 100u));
}

TEST_F(RandomTest, IntRangeEdges) {
  Random::InitState(7);
  struct Case {
    int min, max;
  };
  // An empty or reversed range gives min, with no modulo by a zero span.
  for (Case c : {Case{5, 5}, Case{5, 4}, Case{INT_MAX, INT_MIN}}) {
    EXPECT_EQ(Random::Range(c.min, c.max), c.min) << c.min << " " << c.max;
  }
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(Random::Range(0, 1), 0);
    EXPECT_EQ(Random::Range(-1, 0), -1);
    int negative = Random::Range(-10, -5);
    EXPECT_GE(negative, -10);
    EXPECT_LT(negative, -5);
  }

  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(-3, 3));
  EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 0, 1, 2}));

  bool below = false, above = false;
  for (int i = 0; i < 200; ++i) {
    // This span does not fit an int, so it has to be computed in unsigned arithmetic.
    int wide = Random::Range(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);
    below |= wide < 0;
    above |= wide > 0;
  }
  EXPECT_TRUE(below && above);
}

TEST_F(RandomTest, IntRangeRedrawsWordsThatWouldBias) {
  // For a span of 3, 2^32 mod 3 = 1: word 0 is redrawn, word 1 maps to 1, the top word to 0.
  auto& source = Script({0u, 1u, 0xffffffffu});
  EXPECT_EQ(Random::Range(10, 13), 11);
  EXPECT_EQ(source.draws, 2);
  EXPECT_EQ(Random::Range(10, 13), 10);

  // The widest span is 2^32 - 1 (max is excluded), so again only word 0 is redrawn.
  Script({0u, 0xfffffffeu, 1u});
  // Word 0xfffffffe is the largest offset, 2^32 - 2, and INT_MIN plus that is INT_MAX - 1.
  EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), INT_MAX - 1);
  EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), INT_MIN + 1);
}

TEST_F(RandomTest, FloatRangeIncludesBothBounds) {
  Script({0u, 0xffffffffu});
  EXPECT_EQ(Random::value(), 0.0f);
  EXPECT_EQ(Random::value(), 1.0f);

  struct Case {
    float min, max;
  };
  const float big = std::numeric_limits<float>::max();
  // With reversed bounds word 0 still gives min, the larger one. For -big to big, max - min
  // overflows to infinity, so the result cannot be built from that difference in float.
  for (Case c : {Case{-2.5f, 7.25f}, Case{3.0f, -1.0f}, Case{-big, big}, Case{0.1f, 0.1f}}) {
    SCOPED_TRACE(::testing::Message() << c.min << " " << c.max);
    Script({0u, 0xffffffffu});
    EXPECT_EQ(Random::Range(c.min, c.max), c.min);
    EXPECT_EQ(Random::Range(c.min, c.max), c.max);

    Random::SetSource(std::make_unique<Pcg32>(99));
    float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
    // Rounding between the bounds must not carry a draw past either of them.
    for (int i = 0; i < 5000; ++i) {
      float r = Random::Range(c.min, c.max);
      ASSERT_GE(r, lo);
      ASSERT_LE(r, hi);
    }
  }
}

TEST_F(RandomTest, UnseededUseStartsFromTheOsSource) {
  Random::SetSource(nullptr);
  // The values cannot be predicted here, so only their ranges are checked.
  float v = Random::value();
  EXPECT_GE(v, 0.0f);
  EXPECT_LE(v, 1.0f);
  int r = Random::Range(1, 10000);
  EXPECT_GE(r, 1);
  EXPECT_LT(r, 10000);
}

}  // namespace
}  // namespace engine
