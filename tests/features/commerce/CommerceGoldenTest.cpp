// The recharge, recharge award, shop, sell shop and sell input windows drawn by the SDL back end
// over state the test sets up, compared with their goldens (VARNOS_UPDATE_GOLDENS=1 rewrites
// them). Skipped where no display can be had.
#include <memory>
#include <string>
#include <vector>

#include "data/tables/CommerceRows.h"
#include "data/tables/RewardRows.h"
#include "features/commerce/CommerceFeature.h"
#include "features/commerce/PurchaseWindow.h"
#include "features/commerce/RechargeAwardWindow.h"
#include "features/commerce/SellInputWindow.h"
#include "features/commerce/SellWindow.h"
#include "features/commerce/ShopManager.h"
#include "features/commerce/ShopWindow.h"
#include "platform/base/Prefs.h"
#include "tests/features/commerce/CommerceTestRows.h"
#include "tests/features/items/ItemGoldenFixture.h"
#include "ui/window/UIManager.h"

namespace varnos::testing {
namespace {

// The four goldens share one starting state made in SetUp: the product rows, the window texts, the
// installed commerce feature, a fixed purse and a live ShopManager. Each test then loads only the
// tables its own window reads, opens the window and compares the picture. Server answers are
// dispatched by hand as text lines.
class CommerceGoldenTest : public ItemGoldenFixture {
 protected:
  void SetUp() override {
    ItemGoldenFixture::SetUp();
    // A skip raised in the base SetUp only returns from that function, so it has to be asked about
    // here. Without this return the lines below would go on using a world that was never set up.
    if (IsSkipped()) return;
    engine::Prefs::UseMemory();
    TableLoad load{loader};
    // Each row is id, price, money, and Products derives the rest: {1, 6, 60} is sold as "gem.60"
    // and named by text 6001, "Small pack" below. A new product here therefore needs a text at
    // 6000 plus its id.
    load.Load<PurchaseTable>(Products({{1, 6, 60}, {2, 30, 320}, {3, 68, 750}}));
    for (auto [id, text] :
         std::initializer_list<std::pair<std::int32_t, const char*>>{{6001, "Small pack"},
                                                                     {6002, "Chest"},
                                                                     {6003, "Hoard"},
                                                                     {6101, "Goods"},
                                                                     {6104, "Buyer"},
                                                                     {65, "Tax "},
                                                                     {84, "Price {0}"},
                                                                     {85, "Tax {0}%"},
                                                                     {86, "Own {0}"},
                                                                     {1010, "Iron"},
                                                                     {1014, "Potion"},
                                                                     {2014, "Heals a little."},
                                                                     {87, "Pays {0}"},
                                                                     {104, " off"},
                                                                     {119, "Watch an advert"}})
      texts.texts[id] = text;
    CommerceFeature::Install(*loader->gameObject());
    team->set_money(1280);
    team->set_gold(4500);
    shops = std::make_shared<ShopManager>();
    shops->Init();
  }
  void TearDown() override {
    // The manager was set up over the base fixture's world, so it is let go before the base takes
    // that world down. After a skipped SetUp the pointer is still null and the reset does nothing.
    shops.reset();
    ItemGoldenFixture::TearDown();
  }
  std::shared_ptr<ShopManager> shops;
};

TEST_F(CommerceGoldenTest, RechargeWindowWithItsProducts) {
  ASSERT_NE(UIManager::Instance()->OpenWindow<PurchaseWindow>(), nullptr);
  Shows("recharge_window");
}

TEST_F(CommerceGoldenTest, RechargeAwardsClaimedReachedAndToCome) {
  TableLoad load{loader};
  RewardData reward;
  // The awards below reach their goods in two hops: rewardID 1 leads to this reward, and its
  // itemIds "1" leads to the reward item row with id 1. All three awards share it, so their rows
  // differ only in threshold and state.
  reward.id = 1;
  reward.gold = 200;
  reward.itemIds = "1";
  load.Load<RewardTable>({reward});
  RewardItemData items;
  items.id = 1;
  items.itemId = std::to_string(kBlood) + ",2";
  load.Load<RewardItemTable>({items});
  std::vector<RechargeAwardData> awards;
  for (auto [id, money] : {std::array{1, 60}, std::array{2, 300}, std::array{3, 1000}}) {
    RechargeAwardData row;
    row.id = id;
    row.money = money;
    row.rewardID = 1;
    awards.push_back(row);
  }
  load.Load<RechargeAwardTable>(awards);
  // With 320 paid in, the thresholds 60 and 300 are reached and 1000 is not. Award 1 is then
  // marked as claimed, which leaves award 2 reached but unclaimed and award 3 still to come, one
  // row for each state.
  team->set_sumMoney(320);
  team->UpdateRechargeAward({1});
  ASSERT_NE(UIManager::Instance()->OpenWindow<RechargeAwardWindow>(), nullptr);
  Shows("recharge_award_window");
}

TEST_F(CommerceGoldenTest, ShopWithAnItemChosen) {
  TableLoad load{loader};
  ShopData shop;
  shop.id = 1;
  shop.nameLid = 6101;
  shop.canRefresh = 1;
  shop.refreshItemID = kMat;
  load.Load<ShopTable>({shop});
  load.Load<ShopItemTable>(ShopGoods({{1, kBlood, 2, 50, 0},
                                      {2, kBomb, 1, 20, 85},
                                      {3, kRune, 2, 400, 80},
                                      {4, kSword, 2, 1200, 0}}));
  auto* w = UIManager::Instance()->OpenWindowByParamList<ShopWindow>(
      MyWindow::ParamList{std::int32_t{1}});
  ASSERT_NE(w, nullptr);
  world->Step();
  // The answer comes after the window has opened and stepped once. The first number of each pair
  // matches a row id of the goods loaded above, 1 to 4, so a changed row list has to be changed
  // here too.
  Dispatch("sShop 1 1,12|2,5|3,1|4,2 0 0");
  world->Step();
  // The count is set on the window itself, so UpdateCount must follow to bring what it shows into
  // line with three pieces.
  w->mNowCount = 3;
  w->UpdateCount();
  Shows("shop_window");
}

TEST_F(CommerceGoldenTest, SellShopWithPricesAboveAndBelowTheNormalOne) {
  TableLoad load{loader};
  SellData buyer;
  buyer.id = 1;
  buyer.nameLid = 6104;
  buyer.tax = 10;
  load.Load<SellTable>({buyer});
  load.Load<SellItemTable>(SellGoods({{1, kMat, 100}, {2, kBlood, 30}, {3, kRune, 500}}));
  // The bag gets entries for kMat and kRune but none for kBlood, so the buyer also lists a good
  // the player does not hold.
  Dispatch("sLoadItem 1," + std::to_string(kMat) + ",7,0,0,0|2," + std::to_string(kRune) +
           ",1,0,0,0");
  auto* w = UIManager::Instance()->OpenWindowByParamList<SellWindow>(
      MyWindow::ParamList{std::int32_t{1}});
  ASSERT_NE(w, nullptr);
  world->Step();
  // Against the normal prices loaded above, good 1 stands at 120 over 100, good 2 at 30 equal to
  // 30 and good 3 at 375 under 500, so all three cases are in one picture.
  Dispatch("sShopSell 1 1,120|2,30|3,375 300");
  Shows("sell_window");
  // The sell window is closed first so that the second picture is of the input window. The goods
  // are still at hand afterwards because they are read from the ShopManager, not from the closed
  // window.
  UIManager::Instance()->CloseWindow(w);
  auto* sellInput = UIManager::Instance()->OpenWindowByParamList<SellInputWindow>(
      MyWindow::ParamList{std::shared_ptr<const SellData>(loader->GetConfigData<SellData>(1)),
                          shops->GetSellItems()[1]});
  ASSERT_NE(sellInput, nullptr);
  world->Step();
  sellInput->OnClickIncreaseBtn(nullptr, 2);
  Shows("sell_input_window");
}

}  // namespace
}  // namespace varnos::testing
