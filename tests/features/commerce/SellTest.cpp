/*
 * Covers selling to a shop, from the price list the server sends to the request that sells a
 * number of pieces. SellWindow asks for the list on opening and again when its countdown ends, and
 * a tap on a cell opens SellInputWindow, where the count is chosen and the gold after tax is
 * shown. The helpers follow that order: OpenSell must have brought a list before OpenInput can tap
 * a cell. The first request recorded is the list query, so later checks often start from index 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/commerce/SellInputWindow.h"
#include "features/commerce/SellWindow.h"
#include "platform/ui/TextInput.h"
#include "tests/features/commerce/CommerceTestSupport.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos::testing {
namespace {

class SellTest : public CommerceTest {
 protected:
  // Opens shop 1 and answers its query. The info is "row,price" pairs joined by "|"; the default
  // of 300 seconds keeps the countdown from ending during tests that are not about it.
  SellWindow* OpenSell(const std::string& info, std::int32_t leftTime = 300) {
    auto* w = Open<SellWindow>(MyWindow::ParamList{std::int32_t{1}});
    Run(0.5);
    Dispatch("sShopSell 1 " + info + " " + std::to_string(leftTime));
    world.Step();
    return w;
  }
  SellInputWindow* OpenInput(SellWindow* w, std::size_t cell) {
    // The cell is an index into the sorted list and not a row id.
    TapOn(w->mListSellItemUI[cell]->transform());
    auto* input = ui()->FindWindow<SellInputWindow>();
    EXPECT_TRUE(input && input->hasOpen());
    Run(0.5);
    return input;
  }
};

TEST_F(SellTest, TheListIsByNormalPriceWithWhatIsOwnedAndTheTrend) {
  // Four pieces in the bag and three in the warehouse, of the same item, so that "Own 4" and "Own
  // 7" tell which places were counted.
  Dispatch("sLoadItem " + ItemRecord(30, kMat, 4) + "|" + ItemRecord(31, kMat, 3, 1));
  SetMap(MapType::normal);
  SellWindow* w = OpenSell("1,120|2,30|3,375|9,5");
  EXPECT_EQ(RequestsSince(0), std::vector<std::string>{"cSellQuery 1"});
  // Row 9 has no table entry; it is logged once and the rest of the list is still shown.
  EXPECT_EQ(log.Count(engine::LogType::Error, "can not find the SellItemData id = 9"), 1u);
  EXPECT_EQ(w->mLabName->text(), "Buyer");
  EXPECT_EQ(w->mLabTax->text(), "Tax 10%");
  struct Case {
    std::size_t cell;
    std::int32_t row;
    const char* price;
    const char* arrow;  // nullptr: no trend shown
    const char* rate;
  };
  // Rows by normal price: 2 (30), 1 (100), 3 (500).
  for (const Case& c : {Case{0, 2, "Pays 30", nullptr, ""},
                        Case{1, 1, "Pays 120", "jiantou2", " [00ff00]+20.0%[-]"},
                        Case{2, 3, "Pays 375", "jiantou1", " [ff0000]-25.0%[-]"}}) {
    SCOPED_TRACE(c.row);
    SellItemUI* cell = w->mListSellItemUI[c.cell].get();
    ASSERT_EQ(cell->nowInfo()->configID(), c.row);
    EXPECT_EQ(cell->mLabPrice->text(), c.price);
    // The trend compares the offered price with the normal one: 120 against 100 is +20.0%, 375
    // against 500 is -25.0%, and 30 against 30 shows nothing.
    EXPECT_EQ(cell->mLabAddRate->gameObject()->activeSelf(), c.arrow != nullptr);
    if (!c.arrow) continue;
    EXPECT_EQ(cell->mSprAddFlag->spriteName(), c.arrow);
    EXPECT_EQ(cell->mLabAddRate->text(), c.rate);
    // The rate begins where the price text ends, plus a fixed space, so it moves with the width of
    // the price.
    EXPECT_FLOAT_EQ(cell->mLabAddRate->transform()->localPosition().x,
                    cell->mLabPrice->transform()->localPosition().x +
                        static_cast<float>(cell->mLabPrice->width()) + SellItemUI::kRateSpace);
  }
  // Owned: the bag only on a dungeon map, the warehouse too in a town.
  EXPECT_EQ(w->mListSellItemUI[1]->mLabCount->text(), "Own 4");
  SetMap(MapType::town);
  // The count is worked out on a refresh, so the cell has to be refreshed after the map changes.
  w->mListSellItemUI[1]->RefreshUI();
  EXPECT_EQ(w->mListSellItemUI[1]->mLabCount->text(), "Own 7");
}

TEST_F(SellTest, TheListIsAskedForOnceMoreWhenItsCountdownEnds) {
  SellWindow* w = OpenSell("1,100", 3);
  EXPECT_EQ(w->mLabTime->text(), "00:03");
  Run(2.5);
  EXPECT_EQ(RequestsSince(0).size(), 1u);
  // 3.5 seconds in all, past the 3 second countdown, so the second query is out. It gets no
  // answer, and the 5 seconds after it bring no further one.
  Run(1);
  EXPECT_EQ(RequestsSince(0).size(), 2u);
  Run(5);
  EXPECT_EQ(RequestsSince(0).size(), 2u);  // once per list
  // A list whose time is already up asks again on the next frame, once.
  Dispatch("sShopSell 1 1,100 0");
  world.Step();
  // The second step would show a query repeated on each frame while the list stays expired.
  world.Step();
  EXPECT_EQ(RequestsSince(0),
            (std::vector<std::string>{"cSellQuery 1", "cSellQuery 1", "cSellQuery 1"}));
}

TEST_F(SellTest, TheCountIsWithinWhatIsOwnedAndTheGoldIsAfterTax) {
  struct Case {
    std::int32_t count, price, tax, gold;
  };
  // Part of a gold piece is not paid: 3 x 105 is 315, less 10% is 283.5, so 283. A tax of 100
  // leaves 0.
  for (const Case& c :
       {Case{3, 105, 10, 283}, Case{1, 99, 0, 99}, Case{0, 50, 15, 0}, Case{7, 1, 100, 0}})
    EXPECT_EQ(SellInputWindow::SellGold(c.count, c.price, c.tax), c.gold)
        << c.count << " x " << c.price << " tax " << c.tax;

  Dispatch("sLoadItem " + ItemRecord(30, kMat, 12));
  SellWindow* w = OpenSell("1,105");
  SellInputWindow* input = OpenInput(w, 0);
  EXPECT_EQ(input->mLabPrice->text(), "Price 105");
  EXPECT_EQ(input->mLabTax->text(), "Tax 10%");
  EXPECT_EQ(input->mNowCount, 1);
  // 105 less 10% is 94.5, shown as 94.
  EXPECT_EQ(input->mLabGold->text(), "94");
  TapOn(input->mGoAdd->transform());
  TapOn(input->mGoAdd->transform());
  EXPECT_EQ(input->mLabGold->text(), "283");
  // Holding repeats the step; from 3 the count climbs and stops at the 12 owned.
  HoldOn(input->mGoAdd->transform(), 1.5);
  EXPECT_EQ(input->mNowCount, 12);
  input->mInputCount->SetValue("bad");
  input->OnInputChange();
  EXPECT_EQ(input->mNowCount, 1);  // text that is not a number counts as 0, then 1
  TapOn(input->transform()->Find("Body/Max"));
  EXPECT_EQ(input->mInputCount->value(), "12");
  TakeSounds();
  TapOn(input->transform()->Find("Body/Ok"));
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"sell"});
  EXPECT_FALSE(input->hasOpen());
  // Shop 1, row 1, count 12.
  EXPECT_EQ(RequestsSince(1), std::vector<std::string>{"cShopSell 1 1 12"});
}

TEST_F(SellTest, WithNoneOwnedTheCountIsZeroUntilTheMinusMakesItOne) {
  SellWindow* w = OpenSell("2,30");
  SellInputWindow* input = OpenInput(w, 0);
  EXPECT_EQ(input->mNowCount, 0);
  EXPECT_EQ(input->mLabGold->text(), "0");
  // Taking one from 0 would go below the least count, so the minus ends at 1 here instead of
  // staying at 0.
  TapOn(input->mGoSub->transform());
  EXPECT_EQ(input->mNowCount, 1);
  input->OnClickOk();
  EXPECT_EQ(RequestsSince(1), std::vector<std::string>{"cShopSell 1 2 1"});
}

}  // namespace
}  // namespace varnos::testing
