/*
 * Serves a player's shop, selling, advert, award and payment requests. A request tag is looked up
 * in a static table of member functions, the caller's clock is kept in nowMs_, and the handler
 * found parses its fields and checks them against the content. Work on the player's tables runs in
 * a Database::Write body, where helpers such as StockLine, AddValue and Credit store changes and
 * append answer lines. When the body returns false the transaction is rolled back, the gathered
 * lines are dropped and the note says why. Some refusals still answer with a verdict line, so an
 * empty answer and a refusal are not the same thing.
 */
#include "tools/localserver/CommerceServices.h"

#include <algorithm>
#include <random>

#include "platform/base/Md5.h"
#include "tools/localserver/BagLines.h"
#include "tools/localserver/Database.h"
#include "tools/localserver/GameContent.h"
#include "tools/localserver/PlayerTables.h"
#include "tools/localserver/RequestFields.h"
#include "tools/localserver/SqlStatement.h"

namespace varnos::localserver {
namespace {

using fields::kMalformed;
using fields::kNotStored;
using fields::Parse;

// The values are stored in pay_orders.kind, so renumbering them would detach the orders already in
// a database. Both payment roads share that table, and the kind keeps one from closing or finding
// the other's orders.
enum class OrderKind : std::int32_t { payApp = 1, billing = 2 };
// The numbers must match the priceType of the content's shop items.
enum class PriceType : std::int32_t { money = 1, gold = 2, rune = 3, dreamland = 4 };

// The currency of a price type, by the attribute name the client knows it under; empty for
// none.
std::string_view Currency(std::int32_t priceType) {
  // The cast is defined for any 32-bit number: a price type such as 7 matches no case and reaches
  // the empty return, which ShopBuy refuses.
  switch (static_cast<PriceType>(priceType)) {
    case PriceType::money:
      return "money";
    case PriceType::gold:
      return "gold";
    case PriceType::rune:
      return "rune_point";
    case PriceType::dreamland:
      return "dreamland_score";
  }
  return {};
}

// The players-table column of a currency kept there; nullptr for those kept with commerce.
const char* PlayerColumn(std::string_view name) {
  // The result is spliced into SQL text, so it comes from these literals and not from the
  // argument. The two spellings can differ: the client's rune_point is the column runePoint.
  if (name == "money") return "money";
  if (name == "gold") return "gold";
  if (name == "rune_point") return "runePoint";
  return nullptr;
}

// The commerce_state column of the other currencies; nullptr for an unknown name.
const char* CommerceColumn(std::string_view name) {
  // SumMoney is not a price type, so nothing can be bought with it; it is the recharged total that
  // awards are measured against.
  if (name == "dreamland_score") return "dreamland_score";
  if (name == "SumMoney") return "sum_money";
  return nullptr;
}

// Sets the note and yields the empty answer together, so that a handler can refuse in one return
// statement.
CommerceServices::Lines Refused(std::string& note, std::string why) {
  note = std::move(why);
  return {};
}

// The separator goes in front of a part once there is text, so "5,20" and "7,18" give "5,20|7,18"
// with none at either end. An empty list gives `none`, which keeps the field present in a line
// whose fields are split by spaces.
std::string Joined(const std::vector<std::string>& parts, const char* none) {
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : "|") + p;
  return out.empty() ? none : out;
}

}  // namespace

// Run at each opening of the database, hence IF NOT EXISTS. The keys carry rules that the handlers
// rely on: a player has one claim per award, a transaction id is stored once across players, and
// an order key is unique over both order kinds. The rows refer to players, so they need an
// existing player.
const char* CommerceServices::Schema() {
  return "CREATE TABLE IF NOT EXISTS commerce_state ("
         "user_id INTEGER PRIMARY KEY REFERENCES players(user_id), "
         "sum_money INTEGER NOT NULL DEFAULT 0, dreamland_score INTEGER NOT NULL DEFAULT 0, "
         "last_ad_ms INTEGER NOT NULL DEFAULT 0);"
         "CREATE TABLE IF NOT EXISTS recharge_claims ("
         "user_id INTEGER NOT NULL REFERENCES players(user_id), award_id INTEGER NOT NULL, "
         "PRIMARY KEY (user_id, award_id));"
         "CREATE TABLE IF NOT EXISTS store_receipts ("
         "transaction_id TEXT PRIMARY KEY, user_id INTEGER NOT NULL REFERENCES players(user_id), "
         "purchase_id TEXT NOT NULL, product INTEGER NOT NULL);"
         "CREATE TABLE IF NOT EXISTS pay_orders ("
         "id INTEGER PRIMARY KEY AUTOINCREMENT, "
         "user_id INTEGER NOT NULL REFERENCES players(user_id), kind INTEGER NOT NULL, "
         "order_key TEXT NOT NULL UNIQUE, product INTEGER NOT NULL, open INTEGER NOT NULL);"
         "CREATE TABLE IF NOT EXISTS shop_stock ("
         "user_id INTEGER NOT NULL REFERENCES players(user_id), shop_id INTEGER NOT NULL, "
         "row_id INTEGER NOT NULL, count INTEGER NOT NULL, PRIMARY KEY (user_id, shop_id, row_id));"
         "CREATE TABLE IF NOT EXISTS shop_refresh ("
         "user_id INTEGER NOT NULL REFERENCES players(user_id), shop_id INTEGER NOT NULL, "
         "next_time INTEGER NOT NULL, PRIMARY KEY (user_id, shop_id));";
}

// The one list of requests served here: a new request needs its handler declared and an entry in
// this table.
const std::unordered_map<std::string_view, CommerceServices::Handler>&
CommerceServices::Handlers() {
  // Built at the first call and kept for the life of the program. The keys are views of string
  // literals, so they stay valid as long.
  static const std::unordered_map<std::string_view, Handler> kHandlers{
      {"cShopQuery", &CommerceServices::ShopQuery},
      {"cShopRefresh", &CommerceServices::ShopRefresh},
      {"cShopBuy", &CommerceServices::ShopBuy},
      {"cSellQuery", &CommerceServices::SellQuery},
      {"cShopSell", &CommerceServices::ShopSell},
      {"cViewAd", &CommerceServices::ViewAd},
      {"cQueryRecharge", &CommerceServices::QueryRecharge},
      {"cRechargeAward", &CommerceServices::RechargeAward},
      {"cRecharge", &CommerceServices::Recharge},
      {"cWeChatPay", &CommerceServices::PayApp},
      {"cWeChatPayAward", &CommerceServices::PayAppResult},
      {"cGooglePay", &CommerceServices::BillingPay},
      {"cGooglePayAward", &CommerceServices::BillingPayAward}};
  return kHandlers;
}

// Asks the same table as Answer, so the two cannot disagree about a tag.
bool CommerceServices::Knows(std::string_view tag) { return Handlers().contains(tag); }

// The note must be empty on entry: several handlers fill in the general "not stored" text only
// when the note is still empty after a failed write, so old text would be passed on as the reason.
CommerceServices::Lines CommerceServices::Answer(const std::string& tag, const Fields& f,
                                                 std::string& note, std::int64_t nowMs) {
  auto it = Handlers().find(tag);
  if (it == Handlers().end()) {
    note = "unknown request, unanswered";
    return {};
  }
  // Must come before the call, since the handlers read the clock from the member. One request thus
  // sees a single time throughout.
  nowMs_ = nowMs;
  return (this->*(it->second))(f, note);
}

// Depends on nothing but its arguments, so SellQuery and ShopSell agree on a price as long as both
// pass the same row and period. For example, row 0 in period 0 gives a mix of 0, hence 70 percent,
// and a price of 200 becomes 140.
std::int32_t CommerceServices::SellPrice(std::int32_t row, std::int32_t price,
                                         std::int64_t period) {
  // A fixed mix of the period and the row, so that every client sees the same prices.
  std::uint64_t mix = static_cast<std::uint64_t>(period) * 0x9E3779B97F4A7C15ull +
                      static_cast<std::uint64_t>(row) * 0xBF58476D1CE4E5B9ull;
  // Folds the high bits into the low ones before the remainder is taken. The arithmetic is
  // unsigned, so overflow in the products above wraps in a defined way.
  mix ^= mix >> 31;
  // The remainder is 0 to 60, which gives 70 to 130 percent with both ends included.
  const auto percent = 70 + static_cast<std::int64_t>(mix % 61);
  // The product is taken in 64 bits: 30,000,000 at 130 percent passes through 3,900,000,000, too
  // large for 32 bits. The division rounds down, so 15 at 70 percent pays 10.
  return static_cast<std::int32_t>(std::int64_t{price} * percent / 100);
}

// Gives 32 hexadecimal digits, one draw of the device for each. Callers that need a shorter text
// take a prefix.
std::string CommerceServices::RandomKey() {
  std::random_device device;
  std::string key;
  constexpr const char* kHex = "0123456789abcdef";
  for (int i = 0; i < 32; ++i) key += kHex[device() % 16];
  return key;
}

// A player without a commerce_state row reads as 0, because that row is first made by a write. An
// unknown name reads as 0 too, so a caller cannot tell the two apart.
std::int64_t CommerceServices::Value(PlayerTables& t, std::string_view name) {
  if (const char* column = PlayerColumn(name)) return t.UserValue(column).value_or(0);
  const char* column = CommerceColumn(name);
  if (!column) return 0;
  SqlStatement s(t.handle(),
                 std::string("SELECT ") + column + " FROM commerce_state WHERE user_id = ?1;");
  s.Bind(1, t.userId());
  return s.Step() == SQLITE_ROW ? s.Int(0) : 0;
}

// Reads the value and writes it back in separate statements, so it has to run inside a Write body.
// The line it adds carries the new total, not the change. A false result must be passed on by the
// caller, so that earlier steps of the same request are rolled back.
bool CommerceServices::AddValue(PlayerTables& t, std::string_view name, std::int64_t add,
                                Lines& out) {
  const std::int64_t now = Value(t, name) + add;
  // Checked before anything is stored: a balance of 50 with -60 added returns here untouched.
  if (now < 0) return false;
  // A sum above the ceiling is cut to it and still succeeds: 1,999,999,995 plus 10 is kept as
  // 2,000,000,000.
  const std::int64_t kept = std::min(now, kMaxValue);
  bool stored = false;
  if (const char* column = PlayerColumn(name)) {
    stored = t.SetUserValue(column, kept);
  } else if (const char* other = CommerceColumn(name)) {
    // The first write creates the row and leaves its other columns at their defaults; a later one
    // changes this column alone. SQL parameters cannot stand for column names, so the name is
    // joined in, taken from the literals of CommerceColumn.
    SqlStatement s(t.handle(), std::string("INSERT INTO commerce_state (user_id, ") + other +
                                   ") VALUES (?1, ?2) ON CONFLICT (user_id) DO UPDATE SET " +
                                   other + " = excluded." + other + ";");
    stored = s.Bind(1, t.userId()).Bind(2, kept).Done();
  }
  // The line follows a successful store, so an unknown name or a failed statement announces
  // nothing.
  if (stored)
    out.push_back("sUserAttr " + std::to_string(userId_) + " " + std::string(name) + " " +
                  std::to_string(kept));
  return stored;
}

// Raises the spendable money and the recharged total together. Money that is not bought, such as
// the advert's or an award's, goes through AddValue instead and so does not count towards recharge
// awards. If the second step fails, the first is undone by the caller's rollback.
bool CommerceServices::Credit(PlayerTables& t, std::int32_t money, Lines& out) {
  return AddValue(t, "money", money, out) && AddValue(t, "SumMoney", money, out);
}

// ---- shops ------------------------------------------------------------------------------------

bool CommerceServices::StockLine(PlayerTables& t, std::int32_t shop, bool restock,
                                 std::int32_t type, std::string& line) {
  // The row is used unchecked below: callers must have found the shop in the content first, as
  // ShopQuery and ShopRefresh do.
  const CommerceContent::Shop* row = content_->commerce.ShopRow(shop);
  const std::int64_t now = nowMs_ / 1000;
  // Zero stands for a shop this player has not opened yet. It counts as due, so the first query
  // fills the stock.
  std::int64_t next = 0;
  {
    SqlStatement s(t.handle(),
                   "SELECT next_time FROM shop_refresh WHERE user_id = ?1 AND shop_id = ?2;");
    s.Bind(1, t.userId()).Bind(2, shop);
    if (s.Step() == SQLITE_ROW) next = s.Int(0);
  }
  if (restock || next <= now) {
    // Counted from now and not from the missed time: a shop due at 7,200 and asked at 10,000 is
    // next due at 17,200.
    next = now + kShopRefreshSeconds;
    // Emptying the stock first drops rows of items that the shop's list no longer names.
    SqlStatement clear(t.handle(), "DELETE FROM shop_stock WHERE user_id = ?1 AND shop_id = ?2;");
    if (!clear.Bind(1, t.userId()).Bind(2, shop).Done()) return false;
    for (std::int32_t item : row->items) {
      // A listed item without a content row gets no stock, and so is left out of the line built
      // below.
      if (!content_->commerce.ShopItemRow(item)) continue;
      // OR REPLACE lets a shop list name the same item twice without failing on the primary key.
      SqlStatement add(t.handle(),
                       "INSERT OR REPLACE INTO shop_stock (user_id, shop_id, row_id, count) "
                       "VALUES (?1, ?2, ?3, ?4);");
      if (!add.Bind(1, t.userId()).Bind(2, shop).Bind(3, item).Bind(4, kStock).Done()) return false;
    }
    SqlStatement at(t.handle(),
                    "INSERT INTO shop_refresh (user_id, shop_id, next_time) VALUES (?1, ?2, ?3) "
                    "ON CONFLICT (user_id, shop_id) DO UPDATE SET next_time = excluded.next_time;");
    if (!at.Bind(1, t.userId()).Bind(2, shop).Bind(3, next).Done()) return false;
  }
  std::vector<std::string> entries;
  // Goes by the shop's list, so the entries keep the content's order. A sold-out item still has
  // its row and is sent with a count of 0.
  for (std::int32_t item : row->items) {
    SqlStatement s(t.handle(),
                   "SELECT count FROM shop_stock WHERE user_id = ?1 AND shop_id = ?2 "
                   "AND row_id = ?3;");
    s.Bind(1, t.userId()).Bind(2, shop).Bind(3, item);
    if (s.Step() == SQLITE_ROW)
      entries.push_back(std::to_string(item) + "," + std::to_string(s.Int(0)));
  }
  // For example "sShop 3 11,20|12,18 17200 0": shop, item and count pairs, next restock in
  // seconds, and the type, which is 0 for a query and 1 for a paid refresh.
  line = "sShop " + std::to_string(shop) + " " + Joined(entries, "0") + " " + std::to_string(next) +
         " " + std::to_string(type);
  return true;
}

CommerceServices::Lines CommerceServices::ShopQuery(const Fields& f, std::string& note) {
  std::int32_t shop = 0;
  if (!Parse(f, shop)) return Refused(note, kMalformed);
  // The comma operator sets the note and then returns the empty lines; the same form is used for
  // the other content checks.
  if (!content_->commerce.ShopRow(shop)) return note = "no such shop, refused", Lines{};
  std::string line;
  // A query goes through Write because it may restock the shop.
  if (!db_->Write(userId_, [&](PlayerTables& t) { return StockLine(t, shop, false, 0, line); }))
    return Refused(note, kNotStored);
  return {line};
}

CommerceServices::Lines CommerceServices::ShopRefresh(const Fields& f, std::string& note) {
  std::int32_t shop = 0;
  if (!Parse(f, shop)) return Refused(note, kMalformed);
  const CommerceContent::Shop* row = content_->commerce.ShopRow(shop);
  if (!row || !row->canRefresh) return note = "not a refreshable shop, refused", Lines{};
  Lines out;
  const bool ok = db_->Write(userId_, [&](PlayerTables& t) {
    // The item is paid before the restock; if a later step fails, the rollback gives it back.
    auto taken = t.Take(row->refreshItemID, 1);
    if (!taken) {
      note = "refused: no refresh item in the bag";
      return false;
    }
    for (const BagItem& item : *taken) out.push_back(BagLines::CountLine(item));
    std::string line;
    if (!StockLine(t, shop, true, 1, line)) return false;
    out.push_back(line);
    return true;
  });
  // An empty note means that the body failed without naming a reason, or that the commit failed.
  if (!ok && note.empty()) note = kNotStored;
  // After a failure `out` may hold lines about changes that were rolled back, so it is not sent.
  return ok ? out : Lines{};
}

CommerceServices::Lines CommerceServices::ShopBuy(const Fields& f, std::string& note) {
  std::int32_t shop = 0, config = 0, count = 0;
  // The lower bound matters for the sums below: a negative count would turn the cost into a gain
  // and raise the stock.
  if (!Parse(f, shop, config, count) || count < 1 || count > kMaxCount)
    return Refused(note, kMalformed);
  const CommerceContent::Shop* row = content_->commerce.ShopRow(shop);
  const CommerceContent::ShopItem* item = content_->commerce.ShopItemRow(config);
  // The item must be on this shop's own list; existing somewhere in the content is not enough.
  if (!row || !item || std::find(row->items.begin(), row->items.end(), config) == row->items.end())
    return note = "not an item of that shop, refused", Lines{};
  const std::string_view currency = Currency(item->priceType);
  if (currency.empty()) return Refused(note, "refused: the item has no currency");
  Lines out;
  const bool ok = db_->Write(userId_, [&](PlayerTables& t) {
    // Buying does not restock. Rows come from StockLine, so a shop that was not queried before has
    // a stock of 0 here.
    SqlStatement s(t.handle(),
                   "SELECT count FROM shop_stock WHERE user_id = ?1 AND shop_id = ?2 "
                   "AND row_id = ?3;");
    s.Bind(1, t.userId()).Bind(2, shop).Bind(3, config);
    const std::int64_t stock = s.Step() == SQLITE_ROW ? s.Int(0) : 0;
    if (stock < count) {
      note = "refused: only " + std::to_string(stock) + " in stock";
      return false;
    }
    // Widened before multiplying, so that a large price times the count does not overflow 32 bits.
    const std::int64_t cost = std::int64_t{count} * item->price;
    if (Value(t, currency) < cost || !AddValue(t, currency, -cost, out)) {
      note = "refused: not enough " + std::string(currency);
      return false;
    }
    // One unit bought can hold several pieces: 3 units of 5 give 15. An itemCount of 0 or less
    // counts as 1.
    const std::int64_t pieces = std::int64_t{count} * std::max(item->itemCount, 1);
    // The limit is tested on the 64-bit value, before the narrowing cast: 20 units of 60,000 make
    // 1,200,000 and are refused. The currency taken above returns with the rollback.
    if (pieces > kMaxCount ||
        !BagLines::Give(*content_, t, item->itemID, static_cast<std::int32_t>(pieces), out))
      return false;
    // Cannot go below 0, since the stock was compared with the count in this same transaction.
    SqlStatement lower(t.handle(),
                       "UPDATE shop_stock SET count = count - ?4 WHERE user_id = ?1 AND "
                       "shop_id = ?2 AND row_id = ?3;");
    if (!lower.Bind(1, t.userId()).Bind(2, shop).Bind(3, config).Bind(4, count).Done())
      return false;
    out.push_back("sShopBuy " + std::to_string(shop) + " " + std::to_string(config) + " " +
                  std::to_string(count));
    return true;
  });
  if (!ok && note.empty()) note = kNotStored;
  return ok ? out : Lines{};
}

// ---- the sell shop ----------------------------------------------------------------------------

CommerceServices::Lines CommerceServices::SellQuery(const Fields& f, std::string& note) {
  std::int32_t shop = 0;
  if (!Parse(f, shop)) return Refused(note, kMalformed);
  // The pointer is tested, not the tax itself, so a sell shop with a tax of 0 is still accepted.
  if (!content_->commerce.SellTax(shop)) return note = "no such sell shop, refused", Lines{};
  const std::int64_t now = nowMs_ / 1000;
  const std::int64_t period = now / kSellPeriodSeconds;
  std::vector<std::string> entries;
  for (const auto& item : content_->commerce.SellItems())
    entries.push_back(std::to_string(item.id) + "," +
                      std::to_string(SellPrice(item.id, item.price, period)));
  // Seconds until the prices change, from 1 to 600. At 1,000,250 the period is 1,667 and 50
  // seconds of it are gone, so 550 are left.
  const std::int64_t left = kSellPeriodSeconds - now % kSellPeriodSeconds;
  return {"sShopSell " + std::to_string(shop) + " " + Joined(entries, "0") + " " +
          std::to_string(left)};
}

CommerceServices::Lines CommerceServices::ShopSell(const Fields& f, std::string& note) {
  std::int32_t shop = 0, config = 0, count = 0;
  if (!Parse(f, shop, config, count) || count < 1 || count > kMaxCount)
    return Refused(note, kMalformed);
  const std::int32_t* tax = content_->commerce.SellTax(shop);
  const CommerceContent::SellItem* row = content_->commerce.SellItemRow(config);
  if (!tax || !row) return note = "not an item of that sell shop, refused", Lines{};
  // Worked out again from the server's clock. If the period has turned since the client's query,
  // the new period's price is paid.
  const std::int32_t price = SellPrice(row->id, row->price, nowMs_ / 1000 / kSellPeriodSeconds);
  Lines out;
  const bool ok = db_->Write(userId_, [&](PlayerTables& t) {
    // The bag first, then the warehouse while the player is in a town.
    const GameContent::Map* map = content_->MapById(t.CurrentMap().first);
    // An unknown map counts as no town, which leaves the warehouse out.
    const bool town = map && map->mapType == GameContent::kTownMapType;
    std::vector<BagItem> stacks;
    for (const BagItem& i : t.Items())
      if (i.configID == row->itemid && !i.equipment && (i.place == 0 || (town && i.place == 1)))
        stacks.push_back(i);
    // Puts place 0 before place 1, and keeps the order of Items() among stacks of the same place.
    std::stable_sort(stacks.begin(), stacks.end(),
                     [](const BagItem& a, const BagItem& b) { return a.place < b.place; });
    std::int32_t left = count;
    for (BagItem& i : stacks) {
      if (left == 0) break;
      // Selling 7 from stacks of 5 and 4 takes 5 and then 2, leaving 0 and 2. An emptied stack is
      // reported as well, with its count of 0.
      const std::int32_t taken = std::min(left, i.count);
      i.count -= taken;
      left -= taken;
      if (!t.SetCount(i.id, i.count)) return false;
      out.push_back(BagLines::CountLine(i));
    }
    // The shortage shows once the stacks are already lowered; returning false restores them.
    if (left > 0) {
      note = "refused: the player has fewer than " + std::to_string(count);
      return false;
    }
    // The tax is a percentage taken from the whole sale, with one division at the end: 3 pieces at
    // 15 with a tax of 10 give 4,050 / 100, paid as 40. Taxing piece by piece would give 39.
    const std::int64_t gold = std::int64_t{count} * price * (100 - *tax) / 100;
    // A tax above 100 would make the sum negative; it then pays 0 instead of taking gold.
    return AddValue(t, "gold", std::max<std::int64_t>(gold, 0), out);
  });
  if (!ok && note.empty()) note = kNotStored;
  return ok ? out : Lines{};
}

// ---- adverts and recharge awards ----------------------------------------------------------------

CommerceServices::Lines CommerceServices::ViewAd(const Fields& f, std::string& note) {
  if (!f.empty()) return Refused(note, kMalformed);
  Lines out;
  const bool ok = db_->Write(userId_, [&](PlayerTables& t) {
    SqlStatement s(t.handle(), "SELECT last_ad_ms FROM commerce_state WHERE user_id = ?1;");
    s.Bind(1, t.userId());
    const std::int64_t last = s.Step() == SQLITE_ROW ? s.Int(0) : 0;
    // Zero means no advert has been rewarded yet. After one at 1,000,000 ms, a request at
    // 1,179,999 is refused and one at 1,180,000 passes.
    if (last != 0 && nowMs_ - last < kAdCooldownMs) {
      note = "refused: an advert was rewarded less than 180 s ago";
      return false;
    }
    SqlStatement at(t.handle(),
                    "INSERT INTO commerce_state (user_id, last_ad_ms) VALUES (?1, ?2) ON "
                    "CONFLICT (user_id) DO UPDATE SET last_ad_ms = excluded.last_ad_ms;");
    // The time and the money are stored in one transaction, so neither stands without the other.
    return at.Bind(1, t.userId()).Bind(2, nowMs_).Done() && AddValue(t, "money", kAdMoney, out);
  });
  if (!ok && note.empty()) note = kNotStored;
  return ok ? out : Lines{};
}

CommerceServices::Lines CommerceServices::QueryRecharge(const Fields& f, std::string& note) {
  if (!f.empty()) return Refused(note, kMalformed);
  std::string line;
  // Changes nothing, but Write supplies the player's tables and holds the lock, so the total and
  // the claims belong to the same moment.
  const bool ok = db_->Write(userId_, [&](PlayerTables& t) {
    std::string ids;
    SqlStatement s(t.handle(),
                   "SELECT award_id FROM recharge_claims WHERE user_id = ?1 ORDER BY award_id;");
    s.Bind(1, t.userId());
    while (s.Step() == SQLITE_ROW) ids += (ids.empty() ? "" : ",") + std::to_string(s.Int(0));
    line =
        "sQueryRecharge " + std::to_string(Value(t, "SumMoney")) + " " + (ids.empty() ? "0" : ids);
    return true;
  });
  if (!ok) return Refused(note, kNotStored);
  return {line};
}

CommerceServices::Lines CommerceServices::RechargeAward(const Fields& f, std::string& note) {
  std::int32_t id = 0;
  if (!Parse(f, id)) return Refused(note, kMalformed);
  const CommerceContent::Award* award = content_->commerce.AwardRow(id);
  if (!award) return note = "no such recharge award, refused", Lines{};
  // May be null: the award is then claimed and answered without any goods.
  const CommerceContent::Reward* reward = content_->commerce.RewardRow(award->rewardID);
  Lines out;
  const bool ok = db_->Write(userId_, [&](PlayerTables& t) {
    // The total is compared and not spent, so one total can open several awards.
    if (Value(t, "SumMoney") < award->money) {
      note = "refused: not enough recharged";
      return false;
    }
    // An existing claim is ignored instead of raising an error, which separates "already claimed"
    // from a failed statement. Claiming comes before the goods, so a repeat stops before giving
    // anything.
    SqlStatement claim(
        t.handle(), "INSERT OR IGNORE INTO recharge_claims (user_id, award_id) VALUES (?1, ?2);");
    if (claim.Bind(1, t.userId()).Bind(2, id).Step() != SQLITE_DONE) return false;
    // Has to follow the claim directly, as the next INSERT or UPDATE would overwrite the count of
    // changed rows.
    if (sqlite3_changes(t.handle()) == 0) {
      note = "refused: already claimed";
      return false;
    }
    if (reward) {
      if (reward->gold > 0 && !AddValue(t, "gold", reward->gold, out)) return false;
      if (reward->money > 0 && !AddValue(t, "money", reward->money, out)) return false;
      for (const auto& [item, count] : reward->items)
        if (!BagLines::Give(*content_, t, item, count, out)) return false;
      // A note here is no refusal: the body still returns true and the lines are sent.
      if (reward->exp > 0) note = "the reward's experience is not given by the stand-in";
    }
    out.push_back("sRechargeAward " + std::to_string(id));
    return true;
  });
  if (!ok && note.empty()) note = kNotStored;
  return ok ? out : Lines{};
}

// ---- payments ---------------------------------------------------------------------------------

CommerceServices::Lines CommerceServices::Recharge(const Fields& f, std::string& note) {
  std::string tx, receipt;
  if (!Parse(f, tx, receipt)) return Refused(note, kMalformed);
  // A receipt is the product id, a colon and the signature. The last colon is the divider, so the
  // id may contain colons itself, while the hexadecimal signature has none.
  const std::size_t colon = receipt.rfind(':');
  const std::string product = colon == std::string::npos ? "" : receipt.substr(0, colon);
  const CommerceContent::Product* row = content_->commerce.ProductByStoreId(product);
  // The transaction id is part of the signed text, so a signature made for one transaction does
  // not match another.
  const std::string signedBy =
      engine::Md5::HexOf(std::string(kStoreKey) + ":" + tx + ":" + product);
  const Lines refused{"sRecharge " + tx + " 0 0"};
  // Without a colon, npos + 1 wraps to 0 and substr takes the whole receipt instead of throwing.
  if (!row || receipt.substr(colon + 1) != signedBy) {
    note = "refused: the receipt is not the store's";
    return refused;
  }
  Lines out;
  // Both flags are set in the body and read after the commit, where they choose the note.
  bool mine = true;
  bool repeated = false;
  const bool ok = db_->Write(userId_, [&](PlayerTables& t) {
    SqlStatement s(t.handle(),
                   "SELECT user_id, purchase_id FROM store_receipts WHERE "
                   "transaction_id = ?1;");
    s.Bind(1, tx);
    if (s.Step() == SQLITE_ROW) {
      // A transaction is credited once; asked again, the verdict is repeated.
      repeated = true;
      mine = s.Int(0) == t.userId();
      out.push_back("sRecharge " + tx + " " + s.Text(1) + (mine ? " 1" : " 0"));
      return true;
    }
    SqlStatement add(t.handle(),
                     "INSERT INTO store_receipts (transaction_id, user_id, purchase_id, "
                     "product) VALUES (?1, ?2, ?3, ?4);");
    // Stored with the receipt, so that a repeated request is answered with the same purchase id.
    const std::string purchase = "P" + RandomKey().substr(0, 12);
    // The receipt and the credit stand or fall together: a failed credit removes the receipt
    // again, and the client can retry with the same transaction.
    if (!add.Bind(1, tx).Bind(2, t.userId()).Bind(3, purchase).Bind(4, row->id).Done() ||
        !Credit(t, row->money, out))
      return false;
    out.push_back("sRecharge " + tx + " " + purchase + " 1");
    return true;
  });
  if (!ok) return Refused(note, kNotStored);
  if (!mine) {
    note = "refused: another player's transaction";
  } else if (repeated) {
    note = "credited already: the verdict repeated, nothing credited";
  }
  return out;
}

CommerceServices::Lines CommerceServices::PayApp(const Fields& f, std::string& note) {
  std::int32_t config = 0;
  if (!Parse(f, config)) return Refused(note, kMalformed);
  if (!content_->commerce.ProductById(config)) return note = "no such product, refused", Lines{};
  const std::string prepay = RandomKey();
  const bool ok = db_->Write(userId_, [&](PlayerTables& t) {
    // A new order replaces the player's open one.
    SqlStatement close(t.handle(),
                       "UPDATE pay_orders SET open = 0 WHERE user_id = ?1 AND kind = ?2;");
    SqlStatement add(t.handle(),
                     "INSERT INTO pay_orders (user_id, kind, order_key, product, open) "
                     "VALUES (?1, ?2, ?3, ?4, 1);");
    // Closing must come first, or the update would close the new order too. The kind in its
    // condition leaves billing keys open.
    return close.Bind(1, t.userId()).Bind(2, static_cast<std::int64_t>(OrderKind::payApp)).Done() &&
           add.Bind(1, t.userId())
               .Bind(2, static_cast<std::int64_t>(OrderKind::payApp))
               .Bind(3, prepay)
               .Bind(4, config)
               .Done();
  });
  if (!ok) return Refused(note, kNotStored);
  const std::string nonce = RandomKey().substr(0, 16);
  const std::string stamp = std::to_string(nowMs_ / 1000);
  // The signature covers this exact text, spaces and field order included, so a change to the
  // layout has to be made on the checking side as well.
  const std::string fields =
      std::string(kPayAppId) + " varnoskelmar " + prepay + " pay.package " + nonce + " " + stamp;
  return {"sWeChatPay " + fields + " " + engine::Md5::HexOf(std::string(kStoreKey) + ":" + fields)};
}

CommerceServices::Lines CommerceServices::PayAppResult(const Fields& f, std::string& note) {
  if (!f.empty()) return Refused(note, kMalformed);
  Lines out;
  bool paid = false;
  const bool ok = db_->Write(userId_, [&](PlayerTables& t) {
    SqlStatement s(t.handle(),
                   "SELECT id, product FROM pay_orders WHERE user_id = ?1 AND kind = ?2 "
                   "AND open = 1 ORDER BY id DESC LIMIT 1;");
    s.Bind(1, t.userId()).Bind(2, static_cast<std::int64_t>(OrderKind::payApp));
    // Returning true here commits an empty transaction and leaves `paid` false, which is answered
    // with a 0 verdict. Returning false would report a storage failure instead.
    if (s.Step() != SQLITE_ROW) return true;
    const std::int64_t order = s.Int(0);
    const CommerceContent::Product* row = content_->commerce.ProductById(s.Int32(1));
    SqlStatement close(t.handle(), "UPDATE pay_orders SET open = 0 WHERE id = ?1;");
    // The order is closed before it is credited, so a second report finds none open. If its
    // product is gone from the content, the rollback leaves the order open.
    if (!close.Bind(1, order).Done() || !row || !Credit(t, row->money, out)) return false;
    paid = true;
    return true;
  });
  if (!ok) return Refused(note, kNotStored);
  // The stand-in has no payment service to ask: an open order counts as paid when reported.
  if (!paid) note = "refused: no open order of the payment app";
  out.push_back(paid ? "sWeChatPayAward 1" : "sWeChatPayAward 0");
  return out;
}

CommerceServices::Lines CommerceServices::BillingPay(const Fields& f, std::string& note) {
  if (!f.empty()) return Refused(note, kMalformed);
  const std::string key = RandomKey();
  const bool ok = db_->Write(userId_, [&](PlayerTables& t) {
    // The product is stored as 0, since it is not known until the purchase; BillingPayAward fills
    // it in. Earlier keys are not closed, so a player can have several open.
    SqlStatement add(t.handle(),
                     "INSERT INTO pay_orders (user_id, kind, order_key, product, open) "
                     "VALUES (?1, ?2, ?3, 0, 1);");
    return add.Bind(1, t.userId())
        .Bind(2, static_cast<std::int64_t>(OrderKind::billing))
        .Bind(3, key)
        .Done();
  });
  if (!ok) return Refused(note, kNotStored);
  return {"sGooglePay " + key};
}

CommerceServices::Lines CommerceServices::BillingPayAward(const Fields& f, std::string& note) {
  std::string payKey, signData, sign;
  if (!Parse(f, payKey, signData, sign)) return Refused(note, kMalformed);
  // The signed data: the product id, the pay key and the order, joined by ",".
  const std::vector<std::string> parts = fields::Parts(signData, ',');
  const CommerceContent::Product* row =
      parts.size() == 3 ? content_->commerce.ProductByStoreId(parts[0]) : nullptr;
  // The row is null unless there are exactly three parts, so the test of `row` must come first: it
  // keeps parts[1] from being read out of range.
  if (!row || parts[1] != payKey ||
      sign != engine::Md5::HexOf(std::string(kStoreKey) + ":" + signData)) {
    note = "refused: the purchase is not signed by the billing service";
    return {"sGooglePayAward 0"};
  }
  Lines out;
  bool paid = false;
  const bool ok = db_->Write(userId_, [&](PlayerTables& t) {
    // Checks and closes in one statement: the row matches only if the key is this player's, of the
    // billing kind and still open. A key sent twice matches nothing the second time and is not
    // credited again.
    SqlStatement close(t.handle(),
                       "UPDATE pay_orders SET open = 0, product = ?4 WHERE user_id = ?1 "
                       "AND kind = ?2 AND order_key = ?3 AND open = 1;");
    if (close.Bind(1, t.userId())
            .Bind(2, static_cast<std::int64_t>(OrderKind::billing))
            .Bind(3, payKey)
            .Bind(4, row->id)
            .Step() != SQLITE_DONE)
      return false;
    if (sqlite3_changes(t.handle()) == 0) return true;
    // Set before the credit, which is harmless: if Credit fails, the handler returns before `paid`
    // is read.
    paid = true;
    return Credit(t, row->money, out);
  });
  if (!ok) return Refused(note, kNotStored);
  if (!paid) note = "refused: the pay key is not an open one of this player";
  out.push_back(paid ? "sGooglePayAward 1" : "sGooglePayAward 0");
  return out;
}

}  // namespace varnos::localserver
