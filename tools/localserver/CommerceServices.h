#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace varnos::localserver {

class Database;
class GameContent;
class PlayerTables;

// The commerce requests of a loaded player: shops and their stock, the sell shop, rewarded
// adverts, recharge awards and the three payment roads (store receipts, the payment app's orders,
// billing pay keys). The server decides every outcome: the client's claims are checked against
// the content and the player's tables (the row exists and belongs to the shop, the stock and the
// currency suffice, the receipt is signed by the store, the order or pay key was handed out to
// this player and is still open, the award is reached and not claimed) and a failed one is
// refused with a note. Each request is one transaction, answered once committed.
class CommerceServices {
 public:
  using Lines = std::vector<std::string>;
  using Fields = std::vector<std::string>;

  // The stand-in store's and billing service's signing key, shared with the client's stand-ins.
  static constexpr const char* kStoreKey = "varnoskelmar-local-store";
  // The payment app's id for the game, as the client's stand-in expects it.
  static constexpr const char* kPayAppId = "pa5e0c7b1d9a3f2648";
  static constexpr std::int32_t kStock = 20;
  static constexpr std::int64_t kShopRefreshSeconds = 2 * 3600;
  static constexpr std::int64_t kSellPeriodSeconds = 600;
  static constexpr std::int64_t kAdCooldownMs = 180'000;
  static constexpr std::int32_t kAdMoney = 10;
  static constexpr std::int64_t kMaxValue = 2'000'000'000;
  static constexpr std::int32_t kMaxCount = 1'000'000;

  CommerceServices(Database* db, const GameContent* content, std::int64_t userId)
      : db_(db), content_(content), userId_(userId) {}

  static const char* Schema();
  static bool Knows(std::string_view tag);
  // `nowMs`: the wall clock in milliseconds since 1970 (the tests give their own).
  Lines Answer(const std::string& tag, const Fields& fields, std::string& note, std::int64_t nowMs);

  // The price a sell shop pays for a piece of an item of normal price `price` in the period of
  // `period` (seconds since 1970 / kSellPeriodSeconds): 70% to 130% of it, by a fixed mix.
  static std::int32_t SellPrice(std::int32_t row, std::int32_t price, std::int64_t period);

 private:
  using Handler = Lines (CommerceServices::*)(const Fields&, std::string&);
  static const std::unordered_map<std::string_view, Handler>& Handlers();

  Lines ShopQuery(const Fields& f, std::string& note);
  Lines ShopRefresh(const Fields& f, std::string& note);
  Lines ShopBuy(const Fields& f, std::string& note);
  Lines SellQuery(const Fields& f, std::string& note);
  Lines ShopSell(const Fields& f, std::string& note);
  Lines ViewAd(const Fields& f, std::string& note);
  Lines QueryRecharge(const Fields& f, std::string& note);
  Lines RechargeAward(const Fields& f, std::string& note);
  Lines Recharge(const Fields& f, std::string& note);
  Lines PayApp(const Fields& f, std::string& note);
  Lines PayAppResult(const Fields& f, std::string& note);
  Lines BillingPay(const Fields& f, std::string& note);
  Lines BillingPayAward(const Fields& f, std::string& note);

  // The shop's stock line, restocked when its refresh time has come (or `restock`).
  bool StockLine(PlayerTables& t, std::int32_t shop, bool restock, std::int32_t type,
                 std::string& line);
  // Adds to a currency of the player (money, gold, rune points, dreamland score, the total
  // recharged) with its line; false when the sum would fall below 0 or on an error.
  bool AddValue(PlayerTables& t, std::string_view name, std::int64_t add, Lines& out);
  std::int64_t Value(PlayerTables& t, std::string_view name);
  // Premium currency bought: the money and the total recharged, with their lines.
  bool Credit(PlayerTables& t, std::int32_t money, Lines& out);
  static std::string RandomKey();

  Database* db_;
  const GameContent* content_;
  std::int64_t userId_;
  std::int64_t nowMs_ = 0;
};

}  // namespace varnos::localserver
