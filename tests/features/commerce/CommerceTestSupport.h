/*
 * Supplies two fixtures for the commerce tests, one for shops, purchases and adverts and one for
 * mail and ranks. Both fill the tables and texts first and only then create the managers, so that
 * the managers start over complete data. Requests go out to a recording game server, while tests
 * pass the answers to the dispatcher as text lines. Time for the adverts comes from a member that
 * tests move by hand, which keeps cooldowns independent of the real clock.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "core/events/EventArgs.h"
#include "core/events/EventGenerator.h"
#include "data/tables/CommerceRows.h"
#include "data/tables/QuestRows.h"
#include "data/tables/RewardRows.h"
#include "features/commerce/AdsManager.h"
#include "features/commerce/CommerceFeature.h"
#include "features/commerce/IapManager.h"
#include "features/commerce/MailManager.h"
#include "features/commerce/RankManager.h"
#include "features/commerce/ShopManager.h"
#include "features/quests/QuestsFeature.h"
#include "net/messages/RankQueryAck.h"
#include "net/transport/NetworkManager.h"
#include "platform/base/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/sdk/AdsSdk.h"
#include "platform/sdk/BillingPlugin.h"
#include "platform/sdk/IapSDK.h"
#include "platform/sdk/PayAppSdk.h"
#include "platform/sdk/StorePlugin.h"
#include "platform/ui/PointerInput.h"
#include "tests/features/commerce/CommerceTestRows.h"
#include "tests/features/items/ItemsTestSupport.h"
#include "tests/features/quests/SocialWindowsTest.h"
#include "tests/support/net/LoopbackGameServer.h"
#include "tests/support/ui/InputScript.h"
#include "tests/ui/windows/ServerWindowsTest.h"
#include "tests/ui/windows/WindowsTestSupport.h"
#include "ui/window/UIManager.h"
#include "ui/windows/WaitForLoadingWindow.h"

namespace varnos::testing {

// The commerce feature installed over the real window templates and the item fixture's rows,
// with the stand-ins of the platform's services it installs, the store bridge on the root
// object, live shop, purchase and advert managers, and a game server that records requests
// (the tests hand the server's answers to the dispatcher themselves).
class CommerceTest : public ServerWindowsTest<ItemsFixture<WindowsTest>> {
 protected:
  static constexpr std::int32_t kGoldShop = 1, kRuneShop = 3, kDreamShop = 4, kRefreshItem = 90;

  // The order matters. Prefs go to memory before any manager exists, since AdsManager reads its
  // stored reward time in Init. The rows are loaded before the feature and the managers start, and
  // Install must come before the current() calls below, which fetch the services it puts in place.
  CommerceTest() {
    engine::Prefs::UseMemory();
    LoadRows();
    CommerceFeature::Install(*MainGame::Instance()->gameObject());
    iap = MainGame::Instance()->gameObject()->AddComponent<engine::IapSDK>();
    // These casts are unchecked, so they hold only while Install puts the Local classes in place.
    // The tests need the concrete types to script the services and to read their recorded calls.
    store = static_cast<engine::LocalStorePlugin*>(engine::StorePlugin::current());
    payApp = static_cast<engine::LocalPayAppSdk*>(engine::PayAppSdk::current());
    billing = static_cast<engine::LocalBillingPlugin*>(engine::BillingPlugin::current());
    ads = static_cast<engine::LocalAdsSdk*>(engine::AdsSdk::current());
    // The hook is static, so a manager that a test makes anew, as after a login, reads the same
    // clock. It looks up localTicks on each call, so a test moves time just by changing the
    // member.
    AdsManager::localClock = [this] { return localTicks; };
    shops = std::make_shared<ShopManager>();
    shops->Init();
    purchases = std::make_shared<IapManager>();
    purchases->Init();
    adverts = std::make_shared<AdsManager>();
    adverts->Init();
    Connect();
  }

  void LoadRows() {
    Load<PurchaseTable>(Products({{1, 6, 60}, {2, 30, 320}, {3, 68, 750}, {4, 128, 1400}}));
    // Products names its rows by 6000 plus the id, so these texts have to cover the same ids:
    // product 4 is "Pack 4" under 6004.
    for (int id = 1; id <= 4; ++id) texts.texts[6000 + id] = "Pack " + std::to_string(id);
    RewardData reward;
    reward.id = 1;
    reward.gold = 100;
    reward.money = 5;
    Load<RewardTable>({reward});

    BagItemData ticket = Item(kRefreshItem, ItemSubType::KaFei, 1, "icon_ticket");
    AddItems({ticket});
    // Only the gold shop can be refreshed, and it names the ticket added above as its refresh
    // item. The rune and dream shops set a shopType instead, which the gold shop leaves at its
    // default.
    ShopData gold, rune, dream;
    gold.id = kGoldShop;
    gold.nameLid = 6101;
    gold.canRefresh = 1;
    gold.refreshItemID = kRefreshItem;
    rune.id = kRuneShop;
    rune.nameLid = 6102;
    rune.shopType = 3;
    dream.id = kDreamShop;
    dream.nameLid = 6103;
    dream.shopType = 4;
    Load<ShopTable>({gold, rune, dream});
    texts.texts[6101] = "Goods";
    texts.texts[6102] = "Runes";
    texts.texts[6103] = "Dreams";
    // Rows 1 to 4 in the four currencies, 5 without a price, 6 in no currency of the table.
    Load<ShopItemTable>(ShopGoods({{1, kMat, 2, 50, 0},
                                   {2, kBlood, 1, 20, 85},
                                   {3, kRune, 3, 40, 80},
                                   {4, kBomb, 4, 300, 0},
                                   {5, kMat, 2, 0, 0},
                                   {6, kBlood, 9, 10, 0}}));
    SellData sellShop;
    sellShop.id = 1;
    sellShop.nameLid = 6104;
    sellShop.tax = 10;
    Load<SellTable>({sellShop});
    texts.texts[6104] = "Buyer";
    // The third number is the normal price, against which a test can send a higher, equal or lower
    // one in the server's answer.
    Load<SellItemTable>(SellGoods({{1, kMat, 100}, {2, kBlood, 30}, {3, kRune, 500}}));
    for (auto [id, text] :
         std::initializer_list<std::pair<std::int32_t, const char*>>{{65, "Tax "},
                                                                     {84, "Price {0}"},
                                                                     {85, "Tax {0}%"},
                                                                     {86, "Own {0}"},
                                                                     {87, "Pays {0}"},
                                                                     {104, " off"},
                                                                     {128, "Waiting"},
                                                                     {129, "Verifying"},
                                                                     {119, "Watch"}})
      texts.texts[id] = text;
  }

  // Holds a finger on the control for that long, frame by frame, then lifts it.
  void HoldOn(const engine::Transform* t, double seconds) {
    // The place is read once, before the press, so the finger lifts where it went down even if the
    // control moves or its window changes during the hold.
    const engine::Vector2 at = ScreenOf(t);
    engine::PointerInput::Press(0, at);
    Run(seconds);
    engine::PointerInput::Release(0, at);
    // One more frame lets the release be handled before the caller checks the result.
    world.Step();
  }
  bool Waiting() {
    auto* w = ui()->FindWindow<WaitForLoadingWindow>();
    // The window may be found and yet be closed, so being found is not enough; a window never
    // created gives null and counts as not waiting.
    return w && w->hasOpen();
  }
  // Every IapBuyResult raised from now on, as "id result".
  std::vector<std::string>& RecordBuyResults() {
    // The returned reference is to the member the handler fills, so a test can keep it and see
    // later results without calling again. It has to be called before the purchase whose result is
    // wanted.
    EventGenerator::BindGenerator().RegisterEvent(
        GeneratorType::IapBuyResult, On([this](const EventArgs* args) {
          using Args = EventArgs2<std::string, PurchaseProductBuyResult>;
          // The generator hands over the base type, so the cast picks out the expected pair; null
          // or arguments of another type are passed over without a record.
          if (const auto* a = dynamic_cast<const Args*>(args))
            buyResults.push_back(a->param1 + " " + std::string(engine::EnumName(a->param2)));
        }));
    return buyResults;
  }

  // These five pointers are borrowed: the component belongs to the root object and the others come
  // from the services' current(), so the fixture never deletes them.
  engine::IapSDK* iap = nullptr;
  engine::LocalStorePlugin* store = nullptr;
  engine::LocalPayAppSdk* payApp = nullptr;
  engine::LocalBillingPlugin* billing = nullptr;
  engine::LocalAdsSdk* ads = nullptr;
  // Counted in AdsManager's ticks and standing still unless a test changes it. With a reward time
  // stored 100 seconds behind it, 80 of the cooldown's 180 seconds are left.
  std::int64_t localTicks = 638'000'000'000'000'000;
  // As members of the derived class, the managers' references are dropped before the base fixture
  // and its world are destroyed.
  std::shared_ptr<ShopManager> shops;
  std::shared_ptr<IapManager> purchases;
  std::shared_ptr<AdsManager> adverts;
  std::vector<std::string> buyResults;
};

// The item windows' world with the mail box and the rank cache live, their rows and texts, and
// the game server recording what the windows send.
class MailRankTest : public SocialWindowsTest {
 protected:
  MailRankTest() {
    // The two rows cover both kinds of body: the welcome text 20501 has the places {0} and {1} to
    // fill from the mail's arguments, while the news text 20502 has none.
    MailData welcome, news;
    welcome.id = 1;
    welcome.titleLid = 20301;
    welcome.writerLid = 20401;
    welcome.infoLid = 20501;
    news.id = 2;
    news.titleLid = 20302;
    news.writerLid = 20401;
    news.infoLid = 20502;
    Load<MailTable>({welcome, news});
    std::vector<HeadIconData> heads;
    // The third value is the partner: heads 1 and 4 have 0, head 2 has partner 1 and head 3 has
    // partner 7. The braces below fill HeadIconData by position, so they depend on the order of
    // its fields.
    for (auto [id, icon, partner] : {std::tuple{1, "head_aldric", 0}, std::tuple{2, "head_mira", 1},
                                     std::tuple{3, "head_thorn", 7}, std::tuple{4, "head_rose", 0}})
      heads.push_back(HeadIconData{id, icon, partner});
    Load<HeadIconTable>(heads);
    TitleData title;
    title.id = 5;
    title.nameLid = 900;
    Load<TitleTable>({title});
    // Texts 49 and 176 each hold seven names parted by bars, the long and the short forms in the
    // same order, such as "Collect" and "Co" in sixth place. A name added to one needs its partner
    // in the other.
    for (auto [id, text] : std::initializer_list<std::pair<std::int32_t, const char*>>{
             {47, "My place: {0}"},
             {48, "None"},
             {49, "Power|Challenge|Feats|Adventure|Explore|Collect|Plots"},
             {176, "P|C|F|A|E|Co|Pl"},
             {128, "Wait"},
             {150, "Floor"},
             {167, "Mail {0}"},
             {900, "Hero"},
             {20301, "Welcome"},
             {20302, "Notice"},
             {20401, "The guild"},
             {20501, "Hello {0}, a gift from {1}."},
             {20502, "Plain news."}})
      texts.texts[id] = text;
    GameUtils::Init();
    mail = std::make_shared<MailManager>();
    mail->Init();
    rank = std::make_shared<RankManager>();
    rank->Init();
  }
  ~MailRankTest() override {
    // Both managers go in the reverse order of their creation, while the base fixture's world
    // still stands.
    rank.reset();
    mail.reset();
  }

  // A mail summary line: id, state, row, send time, gold, money, items, body arguments.
  static std::string Mail(std::int64_t id, int state, int row, std::int64_t sent, int gold = 0,
                          int money = 0, const std::string& items = "0",
                          const std::string& args = "a") {
    // Fields are parted by single spaces and told apart by position. Mail(7, 0, 1, 100, 50) gives
    // "sMailBreif 7 0 1 100 50 0 0 0 a": the zero after the money is fixed, and the next one is
    // the default for no items.
    return "sMailBreif " + std::to_string(id) + " " + std::to_string(state) + " " +
           std::to_string(row) + " " + std::to_string(sent) + " " + std::to_string(gold) + " " +
           std::to_string(money) + " 0 " + items + " " + args;
  }
  std::shared_ptr<MailManager> mail;
  std::shared_ptr<RankManager> rank;
};

}  // namespace varnos::testing
