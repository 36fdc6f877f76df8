// The story list's event cell over its template: a finished event shows its name, its new flag
// and its selection; an unfinished one reads "??????" and cannot be chosen.
#include <gtest/gtest.h>

#include <vector>

#include "data/assets/LoaderManager.h"
#include "data/team/GameEventInfo.h"
#include "features/quests/GameEventItemUI.h"
#include "platform/objects/GameObject.h"
#include "tests/features/quests/FeatureWindowsTest.h"
#include "ui/widgets/LabelWidget.h"

namespace varnos::testing {
namespace {

class GameEventItemUITest : public FeatureWindowsTest {
 protected:
  GameEventItemUITest() {
    GameEventData a, b;
    a.id = 5;
    a.nameLid = 601;
    b.id = 6;
    b.nameLid = 602;
    Load<GameEventTable>({a, b});
    texts.texts[601] = "The [ff0000]smith's tale";
    texts.texts[602] = "Event6";
    cell = LoaderManager::InstantiateUIPrefab("GameEventItemUI", ui()->transform())
               ->GetComponent<GameEventItemUI>();
    cell->actionChooseInfo = [this](const GameEventInfo* e) { chosen.push_back(e->eventID()); };
  }
  void Show(const std::shared_ptr<GameEventInfo>& event) {
    cell->SetData(++index, event.get());
    world.Step();
  }
  GameEventItemUI* cell = nullptr;
  std::vector<std::int32_t> chosen;
  int index = 0;
};

TEST_F(GameEventItemUITest, OnlyAFinishedEventShowsItselfAndCanBeChosen) {
  ASSERT_NE(cell, nullptr);
  auto open = Team().GetGameEventInfo(6);
  Show(open);
  EXPECT_EQ(cell->mLabName->text(), GameEventItemUI::kHiddenName);
  EXPECT_FALSE(cell->mGoNew->activeSelf());
  cell->OnClickChoose();
  EXPECT_TRUE(chosen.empty());

  // Finished at login: the name (its markup made plain) without the new flag.
  Team().AddGameEvent(5, true);
  auto told = Team().GetGameEventInfo(5);
  cell->funSelect = [&told](const GameEventInfo* e) { return e == told.get(); };
  Show(told);
  EXPECT_EQ(cell->mLabName->text(), "The [\u200bff0000]smith's tale");
  EXPECT_FALSE(cell->mGoNew->activeSelf());
  EXPECT_TRUE(cell->mGoSelect->activeSelf());
  TakeSounds();
  cell->OnClickChoose();
  EXPECT_EQ(chosen, std::vector<std::int32_t>{5});
  EXPECT_TRUE(TakeSounds().empty());

  // Finished in play: the new flag shows; no predicate, no selection mark.
  Team().AddGameEvent(6, false);
  cell->funSelect = nullptr;
  Show(open);
  EXPECT_TRUE(cell->mGoNew->activeSelf());
  EXPECT_FALSE(cell->mGoSelect->activeSelf());
  // An unbound cell keeps what it shows.
  cell->SetNullData();
  cell->RefreshUI();
  EXPECT_EQ(cell->mLabName->text(), "Event6");
}

}  // namespace
}  // namespace varnos::testing
