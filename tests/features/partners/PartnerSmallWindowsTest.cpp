// The item use, awakening and partner selection windows over their templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/ItemUse.h"
#include "features/partners/PartnerAwakeWindow.h"
#include "features/partners/PartnerSelectWindow.h"
#include "features/partners/PartnerUseItemWindow.h"
#include "tests/features/partners/PartnersTestSupport.h"
#include "world/manager/IMapRound.h"

namespace varnos::testing {
namespace {

constexpr std::int64_t kCaraId = 905;

// The constructor puts Ayla at level 5, which sets the team level the item use window stops at.
// Cara is reported at levels 2 to 4, so she starts below that limit.
class PartnerSmallWindowsTest : public PartnersTest {
 protected:
  PartnerSmallWindowsTest() { Partner(kAyla)->SetLevel(5); }
  template <class W>
  W* OpenFor(std::shared_ptr<PartnerInfo> partner) {
    // The partner is the window's only parameter. A null result from Open is handed on unchanged,
    // so callers assert on the pointer before they use it.
    auto* w = Open<W>({std::move(partner)});
    Run(0.5);
    return w;
  }
  // The counts the requests used, in order.
  static std::vector<std::int32_t> Counts(const std::vector<std::string>& lines) {
    std::vector<std::int32_t> counts;
    // The count is whatever follows the last comma, so "cUseItem 905,40,3" gives 3. A line without
    // a comma would be parsed from its first character, and std::stoi throws when that is a
    // letter.
    for (const std::string& line : lines)
      counts.push_back(std::stoi(line.substr(line.rfind(',') + 1)));
    return counts;
  }
};

TEST_F(PartnerSmallWindowsTest, TheItemUseWindowOffersTheFirstThreeExperienceItems) {
  // Four of the five stacks are experience items and 30 is a material, so three cells check both
  // the filter and the limit of three.
  Dispatch("sLoadItem " + ItemRecord(31, kExpBookBig, 4) + "|" + ItemRecord(30, kMat, 9) + "|" +
           ItemRecord(32, kExpBook, 2) + "|" + ItemRecord(33, kExpBookSmall, 1) + "|" +
           ItemRecord(34, kExpBookHuge, 7));
  auto cara = Report(kCaraId, kCara, 2, 1);
  PartnerUseItemWindow* w = OpenFor<PartnerUseItemWindow>(cara);
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->cells().size(), 3u);
  std::vector<std::int64_t> shown;
  for (const auto& cell : w->cells()) shown.push_back(cell->nowItemInfo()->id);
  std::vector<std::int64_t> bagOrder;
  // The expected order is read from the bag with the same kind of filter instead of being written
  // out, so the test depends only on the window keeping the bag's order. Four items match, which
  // keeps begin() + 3 within the list.
  for (const auto& item : bag->GetItemList(
           [](const ItemInfo& i) { return i.itemSubType() == ItemSubType::Exp; }, BagPlace::bag))
    bagOrder.push_back(item->id);
  EXPECT_EQ(shown, std::vector<std::int64_t>(bagOrder.begin(), bagOrder.begin() + 3));

  // A tap uses one.
  FinalItemUI* first = w->cells()[0].get();
  const std::int64_t firstId = first->nowItemInfo()->id;
  TapOn(first->transform());
  world.Step();
  EXPECT_EQ(Requests(1),
            std::vector<std::string>{"cUseItem 905," + std::to_string(firstId) + ",1"});
  // The bag's change reaches the cells a frame later.
  Dispatch("sItemAttr " + std::to_string(firstId) + " num 1");
  world.Steps(2);
  EXPECT_EQ(first->nowItemInfo()->count(), 1);
}

TEST_F(PartnerSmallWindowsTest, AHoldUsesMoreEachTimeCappedByTheStackAndStopsAtTheTeamLevel) {
  Dispatch("sLoadItem " + ItemRecord(40, kExpBook, 3));
  auto cara = Report(kCaraId, kCara, 3, 1);
  PartnerUseItemWindow* w = OpenFor<PartnerUseItemWindow>(cara);
  ASSERT_NE(w, nullptr);
  FinalItemUI* cell = w->cells()[0].get();
  const engine::Vector2 at = ScreenOf(cell->transform());
  // The finger stays down until the Release below, so every request up to there belongs to one
  // continuous hold.
  engine::PointerInput::Press(0, at);
  // Calls every 0.1 s after half a second: 1, 2, 3, then 3 while the stack holds 3.
  Pump([&] { return server.messages().size() >= 4; });
  // The stack shrinks to 2: the next use asks for 2.
  Dispatch("sItemAttr 40 num 2");
  // Taken after the stack line, this is the index of the first request made with a stack of 2. It
  // is used instead of a fixed 4 because the hold may already have sent more than four.
  const std::size_t before = Sent();
  Pump([&] { return Sent() >= before + 1; });
  // The partner reaches the team level: notice 115, nothing more is sent.
  cara->SetLevel(5);
  const std::size_t stopped = Sent();
  // The finger is still down for this half second, time for several more repeats at 0.1 s each.
  // That is what shows the level stops the requests, not the release.
  Run(0.5);
  engine::PointerInput::Release(0, at);
  world.Step();
  std::vector<std::string> lines = Requests(stopped);
  EXPECT_EQ(Counts({lines.begin(), lines.begin() + 4}), (std::vector<std::int32_t>{1, 2, 3, 3}));
  EXPECT_EQ(Counts({lines.begin() + static_cast<std::ptrdiff_t>(before),
                    lines.begin() + static_cast<std::ptrdiff_t>(before) + 1}),
            std::vector<std::int32_t>{2});
  world.Steps(10);
  EXPECT_EQ(Sent(), stopped);
  // The loop below would pass on an empty list, so at least one notice is required first. How many
  // appear depends on how many repeats fell into the hold, so only their id is fixed.
  EXPECT_FALSE(notices.ids().empty());
  for (std::int32_t id : notices.ids()) EXPECT_EQ(id, PartnerUseItemWindow::kNoticeTeamLevel);
}

TEST_F(PartnerSmallWindowsTest, TheAwakeningWindowShowsCapsFramesAndCostAndAsksWhenTheBagHoldsIt) {
  Dispatch("sLoadItem " + ItemRecord(50, kMat, 1));
  auto cara = Report(kCaraId, kCara, 4, 1);
  PartnerAwakeWindow* w = OpenFor<PartnerAwakeWindow>(cara);
  ASSERT_NE(w, nullptr);
  // This is the cap of Cara's first awakening row, not her level, although both are 4 here. After
  // the first awakening the label reads 6 while her level is still 4.
  EXPECT_EQ(w->mLabLevel->text(), "4");
  EXPECT_EQ(w->mLabNextLevel->text(), "14");
  EXPECT_EQ(w->mSprNowRare->spriteName(), "master1");
  EXPECT_EQ(w->mSprNextRare->spriteName(), "master2");
  EXPECT_EQ(w->mSprNowIcon->spriteName(), "head_thorn");
  EXPECT_EQ(w->mSprAbilityIcon->spriteName(), "icon_skill_heal");
  // The first awakening row asks for two kMat and one kRune, which makes two cells. The bag holds
  // one kMat of the two, so that count is drawn in red.
  ASSERT_EQ(w->matCells().size(), 2u);
  const MatItemUI* iron = w->matCells()[0].get();
  EXPECT_EQ(iron->mLabNum->color(), engine::Color::red());
  // One material short: notice 12 and the window stays.
  w->OnClickAwakeUp();
  EXPECT_EQ(notices.ids(), std::vector<std::int32_t>{12});
  EXPECT_TRUE(w->hasOpen());
  EXPECT_EQ(Sent(), 0u);
  // This line raises stack 50 from 1 to 2 and the next adds the rune, so both costs are met
  // exactly.
  Dispatch("sItem " + ItemRecord(50, kMat, 2));
  Dispatch("sItem " + ItemRecord(51, kRune, 1));
  w->OnClickAwakeUp();
  EXPECT_EQ(Requests(1), std::vector<std::string>{"cPartnerAwake 905"});
  // The window closes as soon as the request is sent. No answer has been dispatched at this point.
  EXPECT_FALSE(w->hasOpen());

  // A cheaper awakening reuses the cells and hides the one it does not need.
  cara->SetPartnerAttribute(PropertyName::awake_count, 1);
  ASSERT_EQ(OpenFor<PartnerAwakeWindow>(cara), w);
  EXPECT_EQ(w->mLabLevel->text(), "6");
  EXPECT_TRUE(w->matCells()[0]->gameObject()->activeSelf());
  EXPECT_FALSE(w->matCells()[1]->gameObject()->activeSelf());
  // Without a next awakening row nothing is filled and nothing is asked.
  ui()->CloseWindow(w);
  cara->SetPartnerAttribute(PropertyName::awake_count, 2);
  ASSERT_EQ(OpenFor<PartnerAwakeWindow>(cara), w);
  // The label still holds the text of the previous opening. The third row's cap is 8, so a refill
  // would have changed it.
  EXPECT_EQ(w->mLabLevel->text(), "6");
}

TEST_F(PartnerSmallWindowsTest, TheSelectionOffersTheDownPartnersOnACopyAndCallsBackAfterClosing) {
  auto cara = Report(kCaraId, kCara, 2, 1);
  // Taken before anyone is down, to be compared with the team's formation after the window has
  // filtered its own list.
  std::vector<std::shared_ptr<PartnerInfo>> formation = team->GetFormationPartner(false);
  std::vector<std::string> calls;
  // The callback notes whether the window is still open when it runs, which lets the last check
  // prove the order: close first, then call back.
  PartnerSelectWindow::Callback chosen = [&](const std::shared_ptr<PartnerInfo>& p) {
    auto* self = ui()->FindWindow<PartnerSelectWindow>();
    calls.push_back(p->name() + (self && self->hasOpen() ? " while open" : " after closing"));
  };
  // Nobody down: every cell hidden, closing calls nothing.
  auto* w = Open<PartnerSelectWindow>({PartnerChooseType::FuHuo, chosen});
  Run(0.5);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->candidates().empty());
  for (const auto& cell : w->mListPartnerSelectUI) EXPECT_FALSE(cell->gameObject()->activeSelf());
  w->OnClickClose();
  EXPECT_TRUE(calls.empty());

  Partner(kBorin)->SetPartnerAttribute(PropertyName::dying, 1);
  cara->SetPartnerAttribute(PropertyName::dying, 1);
  ASSERT_EQ(Open<PartnerSelectWindow>({PartnerChooseType::FuHuo, chosen}), w);
  Run(0.5);
  // Ayla is not down and is left out. The others keep their formation order, so cell 1 belongs to
  // Cara.
  EXPECT_EQ(w->candidates(), (std::vector<std::shared_ptr<PartnerInfo>>{Partner(kBorin), cara}));
  EXPECT_TRUE(w->mListPartnerSelectUI[1]->gameObject()->activeSelf());
  EXPECT_FALSE(w->mListPartnerSelectUI[2]->gameObject()->activeSelf());
  EXPECT_EQ(w->mListPartnerSelectUI[1]->mLabLevel->text(), "2");
  EXPECT_EQ(w->mListPartnerSelectUI[1]->mSprRare->spriteName(), "partner1");
  EXPECT_EQ(team->GetFormationPartner(false), formation);
  TapOn(w->mListPartnerSelectUI[1]->transform());
  world.Step();
  EXPECT_EQ(calls, std::vector<std::string>{"Cara after closing"});
}

TEST_F(PartnerSmallWindowsTest, AnEmptyFormationOffersNothingAndSaysSo) {
  NewTeam();
  auto* w = Open<PartnerSelectWindow>({PartnerChooseType::FuHuo, PartnerSelectWindow::Callback()});
  Run(0.5);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->candidates().empty());
  // An empty candidate list also occurs when nobody is down. The logged line is what tells the
  // empty formation apart.
  EXPECT_TRUE(Logged("PartnerSelectWindow: the formation holds no partner"));
  for (const auto& cell : w->mListPartnerSelectUI) EXPECT_FALSE(cell->gameObject()->activeSelf());
}

TEST_F(PartnerSmallWindowsTest, ARevivalItemFromTheBagRevivesTheChosenPartner) {
  class PlayersTurn : public IMapRound {
   public:
    // The fake round reports a running first round in which the player may act.
    std::int32_t nowRound() const override { return 1; }
    bool IsPlayerOperation() const override { return true; }
  } round;
  IMapRound::SetCurrent(&round);
  Dispatch("sLoadItem " + ItemRecord(60, kRevive, 2));
  Partner(kBorin)->SetPartnerAttribute(PropertyName::dying, 1);
  ItemUse::UseBagItem(bag->GetItemInfo(60));
  Run(0.5);
  auto* w = ui()->FindWindow<PartnerSelectWindow>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->chooseType(), PartnerChooseType::FuHuo);
  ASSERT_EQ(w->candidates().size(), 1u);
  TapOn(w->mListPartnerSelectUI[0]->transform());
  world.Step();
  // Using the item only opened the selection; the request goes out once Borin is chosen. It names
  // him, item 60 and a count of 1, although the stack holds 2.
  EXPECT_EQ(Requests(1), std::vector<std::string>{"cUseItem 502,60,1"});
  // The round object lives on this function's stack, so the global pointer to it is cleared at the
  // end.
  IMapRound::SetCurrent(nullptr);
}

}  // namespace
}  // namespace varnos::testing
