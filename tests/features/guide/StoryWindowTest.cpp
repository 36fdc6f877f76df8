// The story book over its template: chapters open by their first finished event, the events of
// the chosen chapter, and the detail of the chosen event, which is only ever a finished one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/tables/TextRows.h"
#include "data/team/GameEventInfo.h"
#include "features/guide/StoryItemUI.h"
#include "features/guide/StoryWindow.h"
#include "features/quests/GameEventItemUI.h"
#include "platform/objects/Transform.h"
#include "tests/features/guide/StoryRows.h"
#include "tests/ui/windows/WindowsTestSupport.h"
#include "ui/list/BetterScrollView.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos::testing {
namespace {

long Logged(const std::vector<std::string>& errors, const std::string& part) {
  return std::count_if(errors.begin(), errors.end(),
                       [&](const std::string& e) { return e.find(part) != std::string::npos; });
}

// Chapter 1 (two events), chapter 2 (count 5 of which rows 3 and 4 are missing) and chapter 3
// (count 0, its first event a row of its own).
class StoryWindowTest : public WindowsTest {
 protected:
  StoryWindowTest() {
    NewTeam();
    Load<StoryTable>(StoryChapters(texts, {{1, 2}, {2, 5}, {3, 0}}));
    Load<GameEventTable>(StoryEvents(texts, {1001, 1002, 2001, 2002, 2005, 3001}));
    texts.texts[702001] = "The first line&and the second";
  }

  StoryWindow* OpenStory() {
    auto* w = Open<StoryWindow>();
    // The lists build their cells over a few frames.
    Run(0.5);
    return w;
  }
  StoryItemUI* ChapterCell(StoryWindow* w, std::int32_t id) {
    for (const auto& ref : w->storyCells())
      if (StoryItemUI* c = ref.get(); c && c->nowStoryData() && c->nowStoryData()->id == id)
        return c;
    return nullptr;
  }
  GameEventItemUI* EventCell(StoryWindow* w, std::int32_t id) {
    for (const auto& ref : w->eventCells())
      if (GameEventItemUI* c = ref.get(); c && c->gameObject()->activeSelf() &&
                                          c->nowGameEventInfo() &&
                                          c->nowGameEventInfo()->eventID() == id)
        return c;
    return nullptr;
  }
  std::vector<std::int32_t> ListedEvents(StoryWindow* w) {
    std::vector<std::int32_t> ids;
    for (const void* d : w->mScrollGameEvent->dataList())
      ids.push_back(static_cast<const GameEventInfo*>(d)->eventID());
    return ids;
  }
  static std::string Bk(StoryItemUI* c) { return c->mSprBk->spriteName(); }
  static std::int32_t ChosenEvent(StoryWindow* w) {
    return w->gameEvent() ? w->gameEvent()->eventID() : 0;
  }
};

TEST_F(StoryWindowTest, TheFirstOpeningChoosesTheFirstFinishedEventOfTheFirstOpenChapter) {
  // Chapter 1 is closed; chapter 2 opens with 2001, which is new; 2002 is not finished.
  team->AddGameEvent(2001, false);
  team->AddGameEvent(2005, true);
  StoryWindow* w = OpenStory();
  ASSERT_NE(w->storyData(), nullptr);
  EXPECT_EQ(w->storyData()->id, 2);
  EXPECT_EQ(ListedEvents(w), (std::vector<std::int32_t>{2001, 2002, 2005}));
  EXPECT_EQ(ChosenEvent(w), 2001);
  EXPECT_FALSE(w->gameEvent()->isNew);
  EXPECT_EQ(w->mLabName->text(), "Event 2001");
  EXPECT_EQ(w->mLabDes->text(), "The first lineand the second");

  // The cells: closed chapters nameless on "yeqian4"; the chosen one lit, with the marker by it.
  StoryItemUI* closed = ChapterCell(w, 1);
  StoryItemUI* chosen = ChapterCell(w, 2);
  ASSERT_NE(closed, nullptr);
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(closed->mLabName->text(), "");
  EXPECT_EQ(Bk(closed), StoryItemUI::kClosedBk);
  EXPECT_EQ(Bk(ChapterCell(w, 3)), StoryItemUI::kClosedBk);
  EXPECT_EQ(chosen->mLabName->text(), "Chapter 2");
  EXPECT_EQ(Bk(chosen), StoryItemUI::kChosenBk);
  EXPECT_EQ(chosen->mLabName->effectStyle(), LabelWidget::Effect::Outline);
  EXPECT_FLOAT_EQ(
      w->mTrStorySelect->localPosition().y,
      chosen->transform()->localPosition().y + w->mScrollStory->transform()->localPosition().y);
  ASSERT_NE(EventCell(w, 2001), nullptr);
  EXPECT_TRUE(EventCell(w, 2001)->mGoSelect->activeSelf());

  // A closed chapter ignores a press.
  TakeSounds();
  closed->OnClickChoose();
  EXPECT_EQ(w->storyData()->id, 2);
  EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(StoryWindowTest, WithNoChapterOpenNothingIsChosenAndNoEventIsTold) {
  // The fault mended: the first row and its first event were chosen although closed.
  StoryWindow* w = OpenStory();
  EXPECT_EQ(w->storyData(), nullptr);
  EXPECT_EQ(w->gameEvent(), nullptr);
  EXPECT_TRUE(ListedEvents(w).empty());
  EXPECT_EQ(w->mLabName->text(), "");
  EXPECT_EQ(w->mLabDes->text(), "");
  EXPECT_EQ(w->mScrollStory->dataList().size(), 3u);
  // Chapter 1 open by its first event while its second is not finished: the first is chosen.
  team->AddGameEvent(1001, true);
  ui()->CloseWindow(w);
  w = OpenStory();
  EXPECT_EQ(w->storyData()->id, 1);
  EXPECT_EQ(ChosenEvent(w), 1001);
}

TEST_F(StoryWindowTest, AnotherChapterKeepsTheChosenEventUntilOneOfItsOwnIsChosen) {
  team->AddGameEvent(1001, true);
  team->AddGameEvent(2001, true);
  StoryWindow* w = OpenStory();
  ASSERT_EQ(w->storyData()->id, 1);
  ASSERT_EQ(ChosenEvent(w), 1001);
  TakeSounds();
  ChapterCell(w, 2)->OnClickChoose();
  world.Step();
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"page"});
  EXPECT_EQ(w->storyData()->id, 2);
  EXPECT_EQ(Bk(ChapterCell(w, 1)), StoryItemUI::kOpenBk);
  EXPECT_EQ(Bk(ChapterCell(w, 2)), StoryItemUI::kChosenBk);
  EXPECT_EQ(ListedEvents(w), (std::vector<std::int32_t>{2001, 2002, 2005}));
  EXPECT_EQ(ChosenEvent(w), 1001);
  EXPECT_EQ(w->mLabName->text(), "Event 1001");
  for (auto id : {2001, 2002, 2005}) {
    ASSERT_NE(EventCell(w, id), nullptr) << id;
    EXPECT_FALSE(EventCell(w, id)->mGoSelect->activeSelf()) << id;
  }
  // An unfinished event cannot be chosen; a finished one is told.
  EventCell(w, 2002)->OnClickChoose();
  EXPECT_EQ(ChosenEvent(w), 1001);
  EventCell(w, 2001)->OnClickChoose();
  EXPECT_EQ(ChosenEvent(w), 2001);
  EXPECT_EQ(w->mLabDes->text(), "The first lineand the second");
  EXPECT_TRUE(EventCell(w, 2001)->mGoSelect->activeSelf());
  // The choice is kept between openings.
  ui()->CloseWindow(w);
  w = OpenStory();
  EXPECT_EQ(w->storyData()->id, 2);
  EXPECT_EQ(ChosenEvent(w), 2001);
}

TEST_F(StoryWindowTest, AChapterCountingNoEventsIsLoggedAndListsNothing) {
  team->AddGameEvent(3001, true);
  StoryWindow* w = OpenStory();
  ASSERT_NE(w->storyData(), nullptr);
  EXPECT_EQ(w->storyData()->id, 3);
  EXPECT_TRUE(ListedEvents(w).empty());
  EXPECT_EQ(w->gameEvent(), nullptr);
  EXPECT_EQ(Logged(world.errors, "chapter 3 has no events (count 0)"), 1);
}

}  // namespace
}  // namespace varnos::testing
