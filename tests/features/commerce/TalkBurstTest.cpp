/*
 * Checks the two static calculations of the talk duel on plain values, with no window opened.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "features/commerce/TalkBurstWindow.h"

namespace varnos {
namespace {

// The text holds type,percent pairs joined by semicolons. A piece that is no such pair is skipped,
// so "2;1,30" still gives 30 for type 1; no match gives 0.
TEST(TalkBurstTest, TheDamageOfALineDependsOnTheNpcsTalkType) {
  const struct {
    const char* damge;
    std::int32_t talkType;
    std::int32_t percent;
  } cases[] = {
      {"1,50;2,120", 2, 120}, {"1,50;2,120", 1, 50}, {"1,50;2,120", 3, 0}, {"", 1, 0},
      {"2;1,30", 1, 30},      {"x,5;1,40", 1, 40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.damge) + " / " + std::to_string(c.talkType));
    EXPECT_EQ(TalkBurstWindow::DamagePercent(c.damge, c.talkType), c.percent);
  }
  // A lead partner of skill 30 against talk type 2: 36.
  EXPECT_EQ(TalkBurstWindow::DamagePercent("1,50;2,120", 2) * 30 / 100, 36);
}

// In C++ -7 % 3 is -1, so 3 is added to reach index 2. Zero lines must be caught before the
// division.
TEST(TalkBurstTest, TheNpcsAnswerIsTheNonNegativeRemainderAndNoneWithoutAnswers) {
  const struct {
    std::int32_t random;
    std::size_t lines;
    std::optional<std::size_t> index;
  } cases[] = {
      {7, 3, 1}, {3, 3, 0}, {0, 1, 0}, {-1, 3, 2}, {-7, 3, 2}, {5, 0, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.random) + " of " + std::to_string(c.lines));
    EXPECT_EQ(TalkBurstWindow::AnswerIndex(c.random, c.lines), c.index);
  }
}

}  // namespace
}  // namespace varnos
