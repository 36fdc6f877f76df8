/*
 * Sends request lines straight to the commerce services, with no network between, and checks the
 * answer lines, the refusal notes and the player's balances. Ask splits a line, passes it on with
 * a chosen time and leaves the reason for a refusal in note, so note must be read before the next
 * Ask. Give and Value reach around the services into the database, to set up a bag or to confirm
 * that a refusal cost nothing. State builds up within a test, so the order of its requests
 * matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Md5.h"
#include "platform/sdk/BillingPlugin.h"
#include "platform/sdk/StorePlugin.h"
#include "tests/net/transport/TransportTestSupport.h"
#include "tests/support/base/StorageFixtures.h"
#include "tools/localserver/CommerceServices.h"
#include "tools/localserver/Database.h"
#include "tools/localserver/GameContent.h"
#include "tools/localserver/PlayerTables.h"
#include "tools/localserver/RequestFields.h"
#include "tools/localserver/SampleTeam.h"

namespace varnos::localserver {
namespace {

// Milliseconds, as the services take them; the times in their answers are in seconds, hence the
// divisions by 1000 below.
constexpr std::int64_t kNowMs = 1'700'000'000'000;

// The sample content and a fresh database with two players, the first of whom asks.
class CommerceServicesTest : public ::testing::Test {
 protected:
  CommerceServicesTest()
      : content(GameContent::Build(VARNOS_ASSETS_DIR)),
        sample(SampleTeam::Build(VARNOS_ASSETS_DIR)) {
    db = Database::Open(folder.path() / "db.sqlite3", nullptr);
    user = db->CreateUser(*db->CreateAccount("player-1", "hash"), sample);
    other = db->CreateUser(*db->CreateAccount("player-2", "hash"), sample);
    // The services keep working on the fixture's database and content through the pointers given
    // here, and act for one user. A test that needs the other player builds a new object over the
    // same database.
    services = std::make_unique<CommerceServices>(db.get(), &content, user);
  }

  // The answer to the request line, and why it was refused ("" when it was not).
  std::vector<std::string> Ask(const std::string& line, std::int64_t nowMs = kNowMs) {
    auto parts = fields::Parts(line, ' ');
    const std::string tag = parts.front();
    parts.erase(parts.begin());
    // A lone empty argument counts as none, so a bare command reaches the services with an empty
    // list.
    if (parts.size() == 1 && parts[0].empty()) parts.clear();
    // Cleared so that a reason left by an earlier request can't be taken for this one's.
    note.clear();
    return services->Answer(tag, parts, note, nowMs);
  }
  std::int64_t Value(const char* column) {
    std::int64_t v = 0;
    db->Write(user, [&](PlayerTables& t) {
      // A column without a value reads as -1, which keeps it apart from a real balance of 0.
      v = t.UserValue(column).value_or(-1);
      return true;
    });
    return v;
  }
  void Give(std::int32_t item, std::int32_t count, std::int32_t place = 0) {
    db->Write(user, [&](PlayerTables& t) {
      auto added = t.AddItem(item, count, false);
      // Place 0 leaves the items where AddItem puts them; another place moves the full count there
      // from the new entry.
      return added && (place == 0 || t.Move(added->id, count, place));
    });
  }
  // The value is the new total, not the change: after spending 100 of 1000 gold the line ends in
  // "gold 900".
  std::string Attr(const char* name, std::int64_t value) const {
    return "sUserAttr " + std::to_string(user) + " " + name + " " + std::to_string(value);
  }
  std::string Receipt(const std::string& tx, const std::string& product) const {
    return engine::LocalStorePlugin::Receipt(CommerceServices::kStoreKey, tx, product);
  }

  engine::testing::TempFolder folder;
  GameContent content;
  PlayerState sample;
  std::unique_ptr<Database> db;
  std::int64_t user = 0, other = 0;
  // Declared after db and content, so it is destroyed before the objects it points to.
  std::unique_ptr<CommerceServices> services;
  std::string note;
  varnos::testing::LogCapture quiet;
};

TEST_F(CommerceServicesTest, AShopIsStockedAndSellsForItsCurrencyWithinItsStock) {
  // The stock's deadline counts from the first query: 1700000000 plus 7200 seconds gives
  // 1700007200.
  const std::string next = std::to_string(kNowMs / 1000 + CommerceServices::kShopRefreshSeconds);
  EXPECT_EQ(Ask("cShopQuery 1"),
            std::vector<std::string>{"sShop 1 1,20|2,20|3,20|4,20 " + next + " 0"});
  // Row 4: a sword for 50 gold; row 1: potions for 20 money, which the player lacks.
  const auto bought = Ask("cShopBuy 1 4 2");
  ASSERT_EQ(bought.size(), 4u) << note;
  EXPECT_EQ(bought.front(), Attr("gold", 1000 - 100));
  EXPECT_EQ(bought.back(), "sShopBuy 1 4 2");
  // Two swords leave 18 of 20 in row 4, and the deadline stays as it was: buying doesn't restart
  // the period.
  EXPECT_EQ(Ask("cShopQuery 1").front(), "sShop 1 1,20|2,20|3,20|4,18 " + next + " 0");
  struct Case {
    const char* line;
    const char* note;
  };
  Ask("cShopQuery 2");
  // The notes also fix the order of the checks. Nineteen swords would cost 950 gold and only 900
  // is left, yet the answer speaks of the stock, so stock comes before money. Row 5 is unknown to
  // shop 1 but known to shop 2, so a row is looked up within its shop.
  for (const Case& c :
       {Case{"cShopBuy 1 1 1", "refused: not enough money"},
        Case{"cShopBuy 1 4 19", "refused: only 18 in stock"},
        Case{"cShopBuy 1 5 1", "not an item of that shop, refused"},
        Case{"cShopBuy 2 5 1", "refused: not enough dreamland_score"},
        Case{"cShopBuy 1 4 0", fields::kMalformed}, Case{"cShopBuy 1 4", fields::kMalformed},
        Case{"cShopQuery 9", "no such shop, refused"}}) {
    EXPECT_TRUE(Ask(c.line).empty()) << c.line;
    EXPECT_EQ(note, c.note) << c.line;
  }
  EXPECT_EQ(Value("gold"), 900);
  // The stock comes back when its time has come.
  EXPECT_EQ(Ask("cShopQuery 1", kNowMs + 7'200'000).front(),
            "sShop 1 1,20|2,20|3,20|4,20 " + std::to_string(kNowMs / 1000 + 2 * 7200) + " 0");
}

TEST_F(CommerceServicesTest, ARefreshTakesTheRefreshItemAndRestocks) {
  Ask("cShopQuery 1");
  Ask("cShopBuy 1 4 1");
  EXPECT_TRUE(Ask("cShopRefresh 1").empty());
  EXPECT_EQ(note, "refused: no refresh item in the bag");
  // The bag still has no refresh item, yet the note is about the shop, so the kind of shop is
  // checked first.
  EXPECT_TRUE(Ask("cShopRefresh 2").empty());
  EXPECT_EQ(note, "not a refreshable shop, refused");
  Give(5006, 2);
  const auto answer = Ask("cShopRefresh 1");
  ASSERT_EQ(answer.size(), 2u) << note;
  EXPECT_NE(answer[0].find(" num 1"), std::string::npos);
  // The first 28 characters end just before the deadline, so this compares the restocked rows
  // only. Row 4 had dropped to 19 before. The last field, 0 after a plain query, now counts the
  // refresh.
  EXPECT_EQ(answer[1].substr(0, 28), "sShop 1 1,20|2,20|3,20|4,20 ");
  EXPECT_EQ(answer[1].back(), '1');
}

TEST_F(CommerceServicesTest, TheSellShopPaysItsPriceOfThePeriodLessTax) {
  // The price depends on the period the time falls in, so the test computes it the same way
  // instead of fixing a number. The bounds are 30 percent either side of 70: 49 and 91.
  const std::int64_t period = kNowMs / 1000 / CommerceServices::kSellPeriodSeconds;
  const std::int32_t iron = CommerceServices::SellPrice(1, 70, period);
  EXPECT_GE(iron, 49);
  EXPECT_LE(iron, 91);
  const auto list = Ask("cSellQuery 1");
  ASSERT_EQ(list.size(), 1u);
  EXPECT_NE(list[0].find("1," + std::to_string(iron) + "|"), std::string::npos);
  Give(3001, 5);
  Give(3001, 4, 1);  // in the warehouse
  // In the town the warehouse counts: the bag's 5 go first, then 2 of the warehouse.
  auto sold = Ask("cShopSell 1 1 7");
  ASSERT_EQ(sold.size(), 3u) << note;
  // Tax is taken from the whole sale and rounded down once. At a price of 70, seven pieces make
  // 490 and pay 416; rounding each piece would give 7 times 59, or 413.
  EXPECT_EQ(sold.back(), Attr("gold", 1000 + std::int64_t{7} * iron * 85 / 100));
  // In a dungeon it does not.
  db->Write(user, [](PlayerTables& t) { return t.EnterMap(2, 0) != 0; });
  // Two pieces remain, both in the warehouse, so the refusal can only come from the warehouse not
  // counting here.
  EXPECT_TRUE(Ask("cShopSell 1 1 2").empty());
  EXPECT_EQ(note, "refused: the player has fewer than 2");
  for (const char* line : {"cShopSell 1 9 1", "cShopSell 7 1 1", "cSellQuery 7"}) {
    EXPECT_TRUE(Ask(line).empty()) << line;
    EXPECT_NE(note.find("refused"), std::string::npos) << line;
  }
}

TEST_F(CommerceServicesTest, AnAdvertIsRewardedOnceEveryThreeMinutes) {
  EXPECT_EQ(Ask("cViewAd"), std::vector<std::string>{Attr("money", 10)});
  // One second short is refused and 180 seconds exactly is enough. The refused request doesn't
  // restart the wait, or the next one would fail too.
  EXPECT_TRUE(Ask("cViewAd", kNowMs + 179'000).empty());
  EXPECT_EQ(note, "refused: an advert was rewarded less than 180 s ago");
  EXPECT_EQ(Ask("cViewAd", kNowMs + 180'000), std::vector<std::string>{Attr("money", 20)});
}

TEST_F(CommerceServicesTest, AStoreReceiptIsCreditedOnceAndOnlyForItsPlayer) {
  const std::string receipt = Receipt("t-1", "varnos.money.60");
  const auto first = Ask("cRecharge t-1 " + receipt);
  ASSERT_EQ(first.size(), 3u) << note;
  EXPECT_EQ(first[0], Attr("money", 60));
  EXPECT_EQ(first[1], Attr("SumMoney", 60));
  // The purchase id is made by the services, so it is read from the answer and then used to check
  // the line's form and the later verdicts.
  const std::string purchase = fields::Parts(first[2], ' ')[2];
  EXPECT_EQ(first[2], "sRecharge t-1 " + purchase + " 1");
  // Asked again (a restart before the verdict arrived): the same verdict, no second credit.
  EXPECT_EQ(Ask("cRecharge t-1 " + receipt),
            std::vector<std::string>{"sRecharge t-1 " + purchase + " 1"});
  EXPECT_EQ(Value("money"), 60);
  struct Case {
    const char* what;
    std::string line;
  };
  // The second row swaps the 15 characters of "varnos.money.60" for a dearer product and keeps the
  // old signature. The third is signed with the right key, so it is refused for its product alone.
  const Case forged[] = {
      {"another key", "cRecharge t-2 varnos.money.60:" + engine::Md5::HexOf("guess")},
      {"another product",
       "cRecharge t-2 " + Receipt("t-2", "varnos.money.60").replace(0, 15, "varnos.money.680")},
      {"unknown product", "cRecharge t-2 " + Receipt("t-2", "gem.free")},
      {"no product", "cRecharge t-2 nothing"},
  };
  for (const Case& c : forged) {
    EXPECT_EQ(Ask(c.line), std::vector<std::string>{"sRecharge t-2 0 0"}) << c.what;
    EXPECT_EQ(note, "refused: the receipt is not the store's") << c.what;
  }
  // Another player's transaction is not this one's.
  services = std::make_unique<CommerceServices>(db.get(), &content, other);
  // The receipt itself is genuine, so the refusal rests on who owns the transaction. The answer
  // names the recorded purchase but ends in 0.
  EXPECT_EQ(Ask("cRecharge t-1 " + receipt),
            std::vector<std::string>{"sRecharge t-1 " + purchase + " 0"});
  EXPECT_EQ(note, "refused: another player's transaction");
}

TEST_F(CommerceServicesTest, RechargeAwardsNeedTheirTotalAndAreClaimedOnce) {
  EXPECT_EQ(Ask("cQueryRecharge"), std::vector<std::string>{"sQueryRecharge 0 0"});
  EXPECT_TRUE(Ask("cRechargeAward 1").empty());
  EXPECT_EQ(note, "refused: not enough recharged");
  // The recharge total of 60 is what opens award 1; the same request was refused at a total of 0.
  Ask("cRecharge t-1 " + Receipt("t-1", "varnos.money.60"));
  const auto claimed = Ask("cRechargeAward 1");
  ASSERT_FALSE(claimed.empty()) << note;
  EXPECT_EQ(claimed.back(), "sRechargeAward 1");
  EXPECT_TRUE(Ask("cRechargeAward 1").empty());
  EXPECT_EQ(note, "refused: already claimed");
  EXPECT_TRUE(Ask("cRechargeAward 99").empty());
  // The total comes first, then the claimed award. Neither the repeated claim nor the unknown
  // award 99 has added to it.
  EXPECT_EQ(Ask("cQueryRecharge"), std::vector<std::string>{"sQueryRecharge 60 1"});
}

TEST_F(CommerceServicesTest, APaymentAppOrderIsCreditedWhenItsPaymentIsReported) {
  EXPECT_EQ(Ask("cWeChatPayAward"), std::vector<std::string>{"sWeChatPayAward 0"});
  EXPECT_EQ(note, "refused: no open order of the payment app");
  const auto params = Ask("cWeChatPay 2");
  ASSERT_EQ(params.size(), 1u);
  const auto f = fields::Parts(params[0], ' ');
  ASSERT_EQ(f.size(), 8u);
  EXPECT_EQ(f[1], CommerceServices::kPayAppId);
  // The claim names no order: the services find the open one themselves and close it, so the same
  // request right after gets 0.
  EXPECT_EQ(
      Ask("cWeChatPayAward"),
      (std::vector<std::string>{Attr("money", 320), Attr("SumMoney", 320), "sWeChatPayAward 1"}));
  EXPECT_EQ(Ask("cWeChatPayAward"), std::vector<std::string>{"sWeChatPayAward 0"});
  EXPECT_TRUE(Ask("cWeChatPay 99").empty());
}

TEST_F(CommerceServicesTest, ABillingPurchaseIsCreditedForItsOwnOpenPayKeyOnly) {
  const auto issued = Ask("cGooglePay");
  ASSERT_EQ(issued.size(), 1u);
  // Skips 11 characters, the length of "sGooglePay " with its space, to leave the key alone.
  const std::string key = issued[0].substr(11);
  // The parts are joined by commas because a request line is split at spaces. The signature covers
  // them all, so it ties the product to this one pay key.
  const std::string data = "varnos.money.300," + key + ",order.1";
  const std::string sign = engine::LocalBillingPlugin::Sign(CommerceServices::kStoreKey, data);
  struct Case {
    const char* what;
    std::string line;
    std::vector<std::string> answer;
  };
  // The order of the rows matters: the two refusals must leave the pay key open for the third,
  // which uses it up, so the identical fourth gets nothing. The credit is 320 for the product
  // named 300, so the amount isn't read from the name.
  const Case cases[] = {
      {"forged signature",
       "cGooglePayAward " + key + " " + data + " " + engine::Md5::HexOf("x"),
       {"sGooglePayAward 0"}},
      {"another pay key", "cGooglePayAward other " + data + " " + sign, {"sGooglePayAward 0"}},
      {"signed and open",
       "cGooglePayAward " + key + " " + data + " " + sign,
       {Attr("money", 320), Attr("SumMoney", 320), "sGooglePayAward 1"}},
      {"used once already",
       "cGooglePayAward " + key + " " + data + " " + sign,
       {"sGooglePayAward 0"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Ask(c.line), c.answer) << c.what;
}

}  // namespace
}  // namespace varnos::localserver
