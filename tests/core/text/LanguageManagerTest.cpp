/*
 * Looks up texts by id in a small fake table and checks what the manager makes of them: plain
 * texts, texts filled with arguments, and lists split at bars. The fake source is handed over in
 * the fixture's constructor, and error messages are collected through a log callback. Bad ids and
 * patterns must still give a displayable string, so the tests compare the fallback texts as well.
 */
#include "core/text/LanguageManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The language rows as the loader would hold them.
class FakeTexts : public LanguageSource {
 public:
  // Null means that there is no such row, which differs from a row with an empty text.
  const std::string* FindLanguageText(std::int32_t id) const override {
    auto it = texts.find(id);
    return it == texts.end() ? nullptr : &it->second;
  }
  std::map<std::int32_t, std::string> texts;
};

class LanguageManagerTest : public ::testing::Test {
 protected:
  LanguageManagerTest() {
    engine::Log::SetStderr(false);
    token_ = engine::Log::AddCallback(
        [this](const std::string& m, const std::string&, engine::LogType t) {
          if (t == engine::LogType::Error) errors.push_back(m);
        });
    // Some rows are chosen for their edges: 20 has empty pieces, 23 begins with one, and 12 and 13
    // cannot be formatted with one argument.
    texts.texts = {
        {0, "row zero"},        {10, "Level {0}"},     {11, "{{0}} is {0:N0} {1}"},
        {12, "broken {"},       {13, "{1} only"},      {14, "named {count} left"},
        {23, "|White|Green"},   {50, "{0} equipment"}, {108, "Human|Elf"},
        {150, "Endless {0}"},   {49, "Level|Power"},   {176, "Lv|Pw"},
        {164, "中文||English"}, {20, "a||b|"},         {21, "single"},
    };
    manager.SetSource(&texts);
  }
  // The callback captures this fixture, so it has to go before the error list does.
  ~LanguageManagerTest() override { engine::Log::RemoveCallback(token_); }

  // The manager is the world's own.
  engine::testing::World world;
  FakeTexts texts;
  // Members are initialised in the order they are declared, so the world already exists when this
  // reference is bound.
  LanguageManager& manager = LanguageManager::Instance();
  std::vector<std::string> errors;

 private:
  engine::Log::Token token_ = 0;
};

TEST_F(LanguageManagerTest, PlainLookups) {
  // Id 0 means no text, even though the table holds a row 0. The list lookup has no such exception
  // and does return that row.
  EXPECT_EQ(manager.GetLanguage(0), "");
  EXPECT_EQ(manager.GetLanguage(0, {5}), "");
  EXPECT_EQ(manager.GetLanguage(10), "Level {0}");
  EXPECT_EQ(manager.GetLanguage(77), "can not find the language id = 77");
  EXPECT_EQ(manager.GetLanguage(-3), "can not find the language id = -3");
  // Named placeholders are left for the placeholder filler.
  EXPECT_EQ(manager.GetLanguage(14), "named {count} left");
  manager.SetSource(nullptr);
  EXPECT_EQ(manager.GetLanguage(10), "can not find the language id = 10");
}

TEST_F(LanguageManagerTest, CompositeFormattingOnlyWithArguments) {
  EXPECT_EQ(manager.GetLanguage(10, {12}), "Level 12");
  // An empty argument list counts as no arguments: the text comes back as stored, and doubled
  // braces are not reduced either.
  EXPECT_EQ(manager.GetLanguage(10, std::span<const FormatArg>{}), "Level {0}");
  EXPECT_EQ(manager.GetLanguage(11, {1234567, "gold"}), "{0} is 1,234,567 gold");
  EXPECT_EQ(manager.GetLanguage(11), "{{0}} is {0:N0} {1}");
  const std::vector<FormatArg> args{2.5f, std::string("x")};
  // N0 rounds to no decimals, and 2.5 goes up to 3. The doubled braces turn into a literal {0}.
  EXPECT_EQ(manager.GetLanguage(11, args), "{0} is 3 x");
  EXPECT_TRUE(errors.empty());
}

TEST_F(LanguageManagerTest, APatternThatDoesNotFitItsArgumentsShowsAsStored) {
  // Neither an unclosed brace nor a missing second argument throws at the caller. The stored text
  // is shown, and one error naming the id is logged.
  EXPECT_EQ(manager.GetLanguage(12, {1}), "broken {");
  EXPECT_EQ(manager.GetLanguage(13, {1}), "{1} only");
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_THAT(errors[0], HasSubstr("language id = 12"));
  EXPECT_THAT(errors[1], HasSubstr("language id = 13"));
}

TEST_F(LanguageManagerTest, ListsSplitAtEveryBar) {
  // Empty pieces count, including the one after the last bar, so three bars give four pieces.
  EXPECT_THAT(*manager.GetLanguageBuf(20), ElementsAre("a", "", "b", ""));
  EXPECT_THAT(*manager.GetLanguageBuf(21), ElementsAre("single"));
  EXPECT_THAT(*manager.GetLanguageBuf(0), ElementsAre("row zero"));
  EXPECT_FALSE(manager.GetLanguageBuf(99));
}

TEST_F(LanguageManagerTest, NamedListsTakeTheirPieceOrTheFallback) {
  struct Case {
    std::function<std::string()> call;
    std::string expected;
  };
  // Races count from 1, so 1 is the first piece of "Human|Elf" and 0 falls outside. Qualities use
  // the number as the index, and the leading bar of "|White|Green" makes piece 0 empty. Equipment
  // quality 2 fills "Green" into "{0} equipment".
  const Case cases[] = {
      {[&] { return manager.GetRaceName(1); }, "Human"},
      {[&] { return manager.GetRaceName(2); }, "Elf"},
      {[&] { return manager.GetRaceName(0); }, "??"},
      {[&] { return manager.GetRaceName(3); }, "??"},
      {[&] { return manager.GetQualityName(0); }, ""},
      {[&] { return manager.GetQualityName(1); }, "White"},
      {[&] { return manager.GetQualityName(2); }, "Green"},
      {[&] { return manager.GetQualityName(3); }, ""},
      {[&] { return manager.GetQualityName(-1); }, ""},
      {[&] { return manager.GetRankName(1); }, "Power"},
      {[&] { return manager.GetLanguageName(LanguageType::Chinese); }, "中文"},
      {[&] { return manager.GetLanguageName(LanguageType::English); }, "English"},
      {[&] { return manager.GetItemTypeName(0); }, ""},  // list 194 missing
      {[&] { return manager.GetRankPageName(101); }, "Endless {0}"},
      {[&] { return manager.GetRankPageName(110); }, "Endless {0}"},
      {[&] { return manager.GetRankPageName(1); }, "Pw"},
      {[&] { return manager.GetRankPageName(2); }, ""},
      {[&] { return manager.GetEquipQualityName(2); }, "Green equipment"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // Adds the index of the case to a failure message, as all cases share one expectation.
    SCOPED_TRACE(i);
    EXPECT_EQ(cases[i].call(), cases[i].expected);
  }
}

}  // namespace
}  // namespace varnos
