/*
 * Drives the shop window from both ends: a test opens it, feeds it the server's text lines, and
 * reads back widgets, toasts, sounds and the requests sent. What can be bought depends on state
 * outside the window, namely the team's holdings and the stock last received, so most tests set
 * the holdings before they stock the shop. The expected numbers rest on the table rows: row 1
 * costs 50 gold, row 2 costs 20 money, row 3 costs 40 rune points and row 4 costs 300 dreamland
 * score.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/GameTime.h"
#include "features/commerce/PurchaseWindow.h"
#include "features/commerce/ShopWindow.h"
#include "platform/ui/TextInput.h"
#include "tests/features/commerce/CommerceTestSupport.h"
#include "ui/list/BetterScrollView.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos::testing {
namespace {

class ShopTest : public CommerceTest {
 protected:
  ShopWindow* OpenShop(std::int32_t id) {
    auto* w = Open<ShopWindow>(MyWindow::ParamList{id});
    Run(0.5);
    return w;
  }
  // The shop's list as the server sends it.
  ShopWindow* Stock(std::int32_t shop, const std::string& info, std::int64_t refresh = 0) {
    ShopWindow* w = OpenShop(shop);
    // Items are row,count pairs joined by |, and a lone 0 means no items. The last field stays 0
    // here; tests that need the 1 of a refreshed list dispatch the line themselves.
    Dispatch("sShop " + std::to_string(shop) + " " + info + " " + std::to_string(refresh) + " 0");
    world.Step();
    return w;
  }
  std::string Total(ShopWindow* w) { return w->mLabTotal->text(); }
  bool TotalIsRed(ShopWindow* w) { return w->mLabTotal->color() == engine::Color::red(); }
  // Writes the count past the input field and its parsing, so UpdateCount alone has to clamp it
  // and redraw the field and the total.
  void SetCount(ShopWindow* w, std::int32_t count) {
    w->mNowCount = count;
    w->UpdateCount();
  }
};

TEST_F(ShopTest, OpeningAsksForTheStockAndAnEmptyStockShowsTwoEmptyRows) {
  ShopWindow* w = Stock(kGoldShop, "0");
  EXPECT_EQ(RequestsSince(0), std::vector<std::string>{"cShopQuery 1"});
  EXPECT_EQ(w->mLabName->text(), "Goods");
  // Cells come in rows of five with two rows as the minimum, hence 10 for no items and 15 for the
  // eleven below.
  EXPECT_EQ(w->shown().size(), 10u);
  EXPECT_FALSE(w->mTrDetail->gameObject()->activeSelf());
  EXPECT_EQ(Total(w), "0");
  EXPECT_EQ(w->mInputCount->value(), "0");
  EXPECT_TRUE(w->mTrRefresh->gameObject()->activeSelf());
  // Eleven items fill three rows; entries without a row are skipped with a log line.
  Dispatch("sShop 1 1,1|1,2|1,3|2,4|2,5|2,6|3,7|3,8|4,9|4,10|1,11|99,1 0 0");
  world.Step();
  EXPECT_EQ(w->shown().size(), 15u);
  EXPECT_EQ(log.Count(engine::LogType::Error, "can not find the ShopItemData id = 99"), 1u);
  // A shop without a row logs and stays empty.
  ui()->CloseWindow(w);
  Open<ShopWindow>(MyWindow::ParamList{std::int32_t{77}});
  EXPECT_EQ(log.Count(engine::LogType::Error, "can not find the mShopData id = 77"), 1u);
}

// The count is the smallest of the asked number, the stock and holdings / price, but at least 1.
// With 500 gold at 50 each, 99 becomes 10. With 20 gold the division gives 0, the count is raised
// to 1, and its total of 50 is red because it cannot be paid. In the last case 2147483647 * 50
// would not fit 32 bits, so the count must be cut to 99999 before any 32-bit product is made.
TEST_F(ShopTest, TheCountIsClampedByHoldingsPriceAndStock) {
  struct Case {
    std::int32_t gold, stock, asked, count;
    const char* total;
    bool red;
  };
  const Case cases[] = {
      {500, 20, 3, 3, "150", false},    // within everything
      {500, 20, 99, 10, "500", false},  // holdings / price
      {500, 4, 99, 4, "200", false},    // stock
      {20, 20, 5, 1, "50", true},       // less than one piece: one, in red
      {500, 20, 0, 1, "50", false},     // at least one
      {100000000, 99999, std::numeric_limits<std::int32_t>::max(), 99999, "4,999,950", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.gold) + " " + std::to_string(c.stock) + " " +
                 std::to_string(c.asked));
    team->set_gold(c.gold);
    ShopWindow* w = Stock(kGoldShop, "1," + std::to_string(c.stock));
    SetCount(w, c.asked);
    EXPECT_EQ(w->mNowCount, c.count);
    EXPECT_EQ(w->mInputCount->value(), std::to_string(c.count));
    EXPECT_EQ(Total(w), c.total);
    EXPECT_EQ(TotalIsRed(w), c.red);
    ui()->CloseWindow(w);
  }
  // A row without a price allows the stock, with one log line.
  ShopWindow* w = Stock(kGoldShop, "5,7");
  SetCount(w, 100);
  // Repeated to prove that the log line is written once and not at each update. With no price to
  // divide by, the stock of 7 is the limit.
  SetCount(w, 100);
  EXPECT_EQ(w->mNowCount, 7);
  EXPECT_EQ(log.Count(engine::LogType::Error, "has no price"), 1u);
}

TEST_F(ShopTest, EachPriceTypeIsPaidInItsCurrencyWithItsNotice) {
  // Each holding is one short of the price of a single piece, so the first click must fail until
  // enough() lifts that currency to the exact price.
  team->set_money(19);
  team->set_gold(49);
  team->set_runePoint(39);
  team->set_dreamland_score(299);
  struct Case {
    std::int32_t row;
    std::int32_t notice;
    std::function<void()> enough;
  };
  const Case cases[] = {{2, 4, [this] { team->set_money(20); }},
                        {1, 3, [this] { team->set_gold(50); }},
                        {3, 122, [this] { team->set_runePoint(40); }},
                        {4, 129, [this] { team->set_dreamland_score(300); }},
                        {6, 0, [] {}}};
  std::size_t sent = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    ShopWindow* w = Stock(kGoldShop, std::to_string(c.row) + ",5");
    sent = RequestsSince(0).size();
    toasts.shown.clear();
    w->OnClickBuyShopItem();
    EXPECT_EQ(toasts.ids(),
              c.notice ? std::vector<std::int32_t>{c.notice} : std::vector<std::int32_t>{});
    EXPECT_EQ(RequestsSince(sent).size(), 0u);
    c.enough();
    // This jump passes over the CloseWindow below as well, so such a row belongs at the end of the
    // table.
    if (c.notice == 0) continue;  // no currency of the table: never sent
    // The same window buys now without being reopened, so the holdings are checked at the click
    // and not remembered from the opening.
    w->OnClickBuyShopItem();
    EXPECT_EQ(RequestsSince(sent),
              std::vector<std::string>{"cShopBuy 1 " + std::to_string(c.row) + " 1"});
    ui()->CloseWindow(w);
  }
}

TEST_F(ShopTest, CellsShowStockPriceAndDiscount) {
  ShopWindow* w = Stock(kGoldShop, "1,1|2,12|3,3");
  ASSERT_GE(w->mListShopItemUI.size(), 3u);
  struct Case {
    std::size_t cell;
    const char* count;
    const char* price;
    const char* discount;  // nullptr: hidden
    const char* cost;
  };
  // A stock of 1 is drawn as an empty text, not as "1", and a row without a discount hides the
  // whole badge.
  for (const Case& c : {Case{0, "", "50", nullptr, "Gold"}, Case{1, "12", "20", "8.5 off", "Money"},
                        Case{2, "3", "40", "8 off", "Rune"}}) {
    SCOPED_TRACE(c.cell);
    ShopItemUI* cell = w->mListShopItemUI[c.cell].get();
    EXPECT_EQ(cell->mLabCount->text(), c.count);
    EXPECT_EQ(cell->mLabPrice->text(), c.price);
    EXPECT_EQ(cell->mSprCost->spriteName(), c.cost);
    EXPECT_EQ(cell->mTrDiscount->gameObject()->activeSelf(), c.discount != nullptr);
    if (c.discount) {
      EXPECT_EQ(cell->mLabDiscount->text(), c.discount);
    }
  }
  EXPECT_FALSE(w->mListShopItemUI[3]->mTrItem->gameObject()->activeSelf());
  // Discounts are counted in tenths: 5 gives 0.5 with its leading zero, while a whole value such
  // as the 8 above shows no decimal.
  EXPECT_EQ(ShopItemUI::DiscountText(5), "0.5");
}

TEST_F(ShopTest, TappingACellSelectsItAndAPurchaseThatEmptiesTheStockMovesTheSelection) {
  team->set_gold(10000);
  team->set_money(10000);
  ShopWindow* w = Stock(kGoldShop, "1,2|2,5");
  EXPECT_EQ(w->mShopItemInfo->configID(), 1);
  EXPECT_EQ(w->mTrSelect->localPosition(), w->mListShopItemUI[0]->transform()->localPosition());
  TapOn(w->mListShopItemUI[1]->transform());
  EXPECT_EQ(w->mShopItemInfo->configID(), 2);
  EXPECT_EQ(w->mTrSelect->localPosition(), w->mListShopItemUI[1]->transform()->localPosition());
  // The same row listed twice loses stock on both, and the server's purchase plays "sell".
  TakeSounds();
  // Buying 5 of row 2 takes its whole stock. Its entry becomes null but keeps its index, and the
  // selection goes back to row 1, which still has stock.
  Dispatch("sShopBuy 1 2 5");
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"sell"});
  EXPECT_EQ(w->mShopItemInfo->configID(), 1);
  EXPECT_EQ(w->shown()[1], nullptr);
  Dispatch("sShop 1 2,3|2,4 0 1");
  EXPECT_EQ(toasts.ids().back(), 69);
  Dispatch("sShopBuy 1 2 1");
  EXPECT_EQ(shops->mListShopItem[0]->item()->count(), 2);
  EXPECT_EQ(shops->mListShopItem[1]->item()->count(), 3);
}

TEST_F(ShopTest, PlusAndMinusRepeatWhileHeldAndTheMaximumIsWhatCanBeBought) {
  // 1000 gold buys 1000 / 50 = 20 pieces, more than the 15 in stock, so 15 is the ceiling for
  // holding, Max and typing alike.
  team->set_gold(1000);
  ShopWindow* w = Stock(kGoldShop, "1,15");
  TapOn(w->mGoAdd->transform());
  EXPECT_EQ(w->mNowCount, 2);
  // Held: 1, 2, 3, ... each call; the count stops at what the gold buys (20).
  HoldOn(w->mGoAdd->transform(), 1.5);
  EXPECT_EQ(w->mNowCount, 15);  // the stock
  HoldOn(w->mGoSub->transform(), 1.5);
  EXPECT_EQ(w->mNowCount, 1);
  TapOn(w->transform()->Find("Body/Detail/Max"));
  EXPECT_EQ(w->mNowCount, 15);
  TapOn(w->transform()->Find("Body/Detail/Min"));
  EXPECT_EQ(w->mNowCount, 1);
  // Typed counts: a number is taken, text that is not one leaves the count.
  for (auto [typed, count] : {std::pair{"7", 7}, {"x", 7}, {"", 7}, {"400", 15}}) {
    w->mInputCount->SetValue(typed);
    w->OnInputChange();
    EXPECT_EQ(w->mNowCount, count) << typed;
  }
}

TEST_F(ShopTest, ARefreshNeedsTheRefreshItemAndWaitsForTheNextList) {
  ShopWindow* w = Stock(kGoldShop, "1,3");
  EXPECT_EQ(w->mLabRefreshItem->text(), "1/0");
  EXPECT_TRUE(w->mLabRefreshItem->color() == engine::Color::red());
  w->OnClickRefresh();
  EXPECT_EQ(toasts.ids().back(), ShopWindow::kNoRefreshItemNotice);
  Dispatch("sLoadItem " + ItemRecord(70, kRefreshItem, 2));
  const std::size_t sent = RequestsSince(0).size();
  w->OnClickRefresh();
  w->OnClickRefresh();  // the second tap before the reply sends nothing
  EXPECT_EQ(RequestsSince(sent), std::vector<std::string>{"cShopRefresh 1"});
  // This list answers the refresh and ends the wait, which is why the next click sends a request
  // again.
  Dispatch("sShop 1 1,3 0 1");
  world.Step();
  // Two are still held: sending the request does not take an item off on the client's side.
  EXPECT_EQ(w->mLabRefreshItem->text(), "1/2");
  w->OnClickRefresh();
  EXPECT_EQ(RequestsSince(sent).size(), 2u);
  // A shop that is not refreshable hides its refresh panel and sends nothing.
  ui()->CloseWindow(w);
  w = Stock(kRuneShop, "3,3");
  EXPECT_FALSE(w->mTrRefresh->gameObject()->activeSelf());
}

TEST_F(ShopTest, TheHeaderShowsTheShopsCurrencyAndTheCountdown) {
  team->set_gold(1234567);
  team->set_runePoint(8800);
  team->set_dreamland_score(420);
  team->set_money(12345);
  auto param = std::make_shared<GameParamData>(*params);
  param->dreamlandScoreMax = 1000;
  GameParamData::Instance = param;
  struct Case {
    std::int32_t shop;
    const char* icon;
    const char* text;
  };
  for (const Case& c : {Case{kGoldShop, "Gold", "1,234,567"}, Case{kRuneShop, "Rune", "8,800"},
                        Case{kDreamShop, "cl99", "420/1000"}}) {
    ShopWindow* w = OpenShop(c.shop);
    EXPECT_EQ(w->mSprGold->spriteName(), c.icon);
    EXPECT_EQ(w->mLabGold->text(), c.text);
    EXPECT_EQ(w->mLabMoney->text(), "12,345");
    ui()->CloseWindow(w);
  }
  // The server clock is set in milliseconds but the refresh time is sent in seconds, so 125
  // seconds ahead reads 02:05.
  GameTime::SetCurrentServerTime(1'700'000'000'000);
  ShopWindow* w = Stock(kGoldShop, "1,3", 1'700'000'000 + 125);
  EXPECT_EQ(w->mLabLeftTime->text(), "02:05");
  // No countdown while the time is 0: the label keeps what it had.
  Dispatch("sShop 1 1,3 0 0");
  world.Step();
  EXPECT_EQ(w->mLabLeftTime->text(), "02:05");
  // The recharge link.
  TapOn(w->transform()->Find("Body/Purchase"));
  EXPECT_TRUE(ui()->FindWindow<PurchaseWindow>()->hasOpen());
}

}  // namespace
}  // namespace varnos::testing
