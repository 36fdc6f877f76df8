// The server program killed (SIGKILL) at random moments of bursts of mixed feature requests,
// again and again on one database: each time the file is sound on the restart and holds every
// request that was answered, each whole.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "LocalServerTestSupport.h"
#include "ServerProcess.h"
#include "platform/sdk/StorePlugin.h"
#include "tests/support/base/StorageFixtures.h"
#include "tools/localserver/CommerceServices.h"
#include "tools/localserver/Database.h"
#include "tools/localserver/SampleTeam.h"
#include "tools/localserver/SqlStatement.h"

namespace varnos::testing {
namespace {

namespace fs = std::filesystem;
using localserver::PlayerTables;
using localserver::SqlStatement;

constexpr int kKills = 60;
constexpr int kBurst = 40;              // requests sent in one burst, pipelined
constexpr std::int64_t kGold = 100000;  // the purse each burst starts with
constexpr int kShopStock = 20;          // shop 1's row 4 after its refresh, 50 gold each
constexpr int kSwordPrice = 50;
constexpr int kMailMoney = 1;  // each mail's attachment; a receipt credits 60

// What the answered requests of a burst say was stored.
struct Answered {
  std::set<std::string> receipts;  // transaction ids credited
  int buys = 0;
  int mails = 0;           // attachments granted
  bool contract = false;   // the contract started
  std::int64_t money = 0;  // the purse the last money line told
};

// The id of the n-th mail of a burst, made for it before the burst.
std::int64_t MailId(int burst, int n) { return 1000 + std::int64_t{burst} * kBurst + n; }

// One kind of the mix: the request line of the n-th request of a burst, and what its answer
// line says (false: not this kind's answer).
struct Kind {
  const char* name;
  std::function<std::string(int burst, int n)> line;
  std::function<bool(const std::string& answer, Answered& into)> took;
  int perBurst = kBurst;  // what one burst may ask of it, so that every one is answered
};

std::vector<Kind> Mix(std::int64_t partner) {
  return {
      {"store receipt",
       [](int burst, int n) {
         const std::string tx = "t" + std::to_string(burst) + "-" + std::to_string(n);
         return "cRecharge " + tx + " " +
                engine::LocalStorePlugin::Receipt(localserver::CommerceServices::kStoreKey, tx,
                                                  "varnos.money.60");
       },
       [](const std::string& a, Answered& into) {
         if (!a.starts_with("sRecharge ") || !a.ends_with(" 1")) return false;
         into.receipts.insert(a.substr(10, a.find(' ', 10) - 10));
         return true;
       }},
      {"shop buy", [](int, int) { return std::string("cShopBuy 1 4 1"); },
       [](const std::string& a, Answered& into) {
         if (a != "sShopBuy 1 4 1") return false;
         ++into.buys;
         return true;
       },
       kShopStock},
      {"mail attachment",
       [](int burst, int n) { return "cMailOperate 1 " + std::to_string(MailId(burst, n)); },
       [](const std::string& a, Answered& into) {
         // A receipt's money line tells its 60; a mail's its one.
         const std::string tag = "sUserAttr ";
         const auto at = a.find(" money ");
         if (!a.starts_with(tag) || at == std::string::npos) return false;
         const std::int64_t now = std::stoll(a.substr(at + 7));
         const bool mail = now - into.money == kMailMoney;
         into.money = now;
         into.mails += mail ? 1 : 0;
         return mail;
       }},
      {"mercenary start",
       [partner](int, int) { return "cMercenarySet 3600 1 0," + std::to_string(partner); },
       [](const std::string& a, Answered& into) {
         if (!a.starts_with("sMercenarySet 1*1*3600*")) return false;
         into.contract = true;
         return true;
       },
       1},  // a contract runs once
  };
}

// What the database holds for the player.
struct Stored {
  std::set<std::string> receipts;
  std::int64_t money = 0, sumMoney = 0, gold = 0;
  int stock = kShopStock;
  int mailsTaken = 0;     // of every burst so far
  bool contract = false;  // running, with the partner sent
};

Stored Read(localserver::Database& db, std::int64_t user) {
  Stored s;
  db.Write(user, [&](PlayerTables& t) {
    SqlStatement r(t.handle(), "SELECT transaction_id FROM store_receipts WHERE user_id = ?1;");
    r.Bind(1, user);
    while (r.Step() == SQLITE_ROW) s.receipts.insert(r.Text(0));
    SqlStatement sum(t.handle(), "SELECT sum_money FROM commerce_state WHERE user_id = ?1;");
    sum.Bind(1, user);
    if (sum.Step() == SQLITE_ROW) s.sumMoney = sum.Int(0);
    SqlStatement stock(t.handle(),
                       "SELECT count FROM shop_stock WHERE user_id = ?1 AND shop_id = 1 AND "
                       "row_id = 4;");
    stock.Bind(1, user);
    if (stock.Step() == SQLITE_ROW) s.stock = static_cast<int>(stock.Int(0));
    SqlStatement mails(t.handle(),
                       "SELECT COUNT(*) FROM mails WHERE user_id = ?1 AND state = 2 AND gold = 0 "
                       "AND money = ?2 AND items = '0';");
    mails.Bind(1, user).Bind(2, kMailMoney);
    if (mails.Step() == SQLITE_ROW) s.mailsTaken = static_cast<int>(mails.Int(0));
    SqlStatement contract(t.handle(),
                          "SELECT COUNT(*) FROM mercenaries WHERE user_id = ?1 AND config_id = 1 "
                          "AND state = 1 AND timelong = 3600 AND petinfo <> '';");
    contract.Bind(1, user);
    s.contract = contract.Step() == SQLITE_ROW && contract.Int(0) == 1;
    s.money = t.UserValue("money").value_or(-1);
    s.gold = t.UserValue("gold").value_or(-1);
    return false;
  });
  return s;
}

TEST(LocalServerKillTest, KilledAtRandomDuringMixedBurstsItKeepsEveryAnsweredRequest) {
  engine::testing::TempFolder folder;
  const fs::path file = folder.path() / "data" / "localserver.sqlite3";
  fs::create_directories(folder.path() / "data");
  std::int64_t account = 0, user = 0, money = 0, partner = 0;
  {
    auto db = localserver::Database::Open(file, nullptr);
    ASSERT_TRUE(db);
    account = db->CreateAccount("player-1", "hash").value_or(0);
    user = db->CreateUser(account, localserver::SampleTeam::Build(VARNOS_ASSETS_DIR));
    ASSERT_NE(user, 0);
    money = Read(*db, user).money;
    db->Write(user, [&](PlayerTables& t) {
      SqlStatement p(t.handle(), "SELECT id FROM partners WHERE user_id = ?1 ORDER BY id;");
      if (p.Bind(1, user).Step() == SQLITE_ROW) partner = p.Int(0);
      return false;
    });
    ASSERT_NE(partner, 0);
  }
  const std::vector<Kind> mix = Mix(partner);
  std::mt19937 random(52);
  std::set<std::string> answeredReceipts;
  int kills = 0, answeredTotal = 0, answeredMails = 0;
  std::vector<int> answeredOfKind(mix.size(), 0);
  auto took = [&](const std::string& line, Answered& into) {
    bool any = false;
    for (std::size_t k = 0; k < mix.size(); ++k)
      if (mix[k].took(line, into)) {
        ++answeredOfKind[k];
        any = true;
      }
    return any;
  };
  for (int burst = 0; burst < kKills; ++burst) {
    SCOPED_TRACE("burst " + std::to_string(burst));
    // A full purse, a fresh stock, a mail for each request and no contract for this burst,
    // written while no server runs.
    Answered answered;
    {
      auto db = localserver::Database::Open(file, nullptr);
      ASSERT_TRUE(db);
      ASSERT_TRUE(db->Write(user, [&](PlayerTables& t) {
        SqlStatement a(t.handle(), "DELETE FROM shop_stock WHERE user_id = ?1;");
        SqlStatement b(t.handle(), "DELETE FROM shop_refresh WHERE user_id = ?1;");
        SqlStatement m(t.handle(), "DELETE FROM mercenaries WHERE user_id = ?1;");
        SqlStatement given(t.handle(), "INSERT OR IGNORE INTO mail_given VALUES (?1);");
        bool ok = a.Bind(1, user).Done() && b.Bind(1, user).Done() && m.Bind(1, user).Done() &&
                  given.Bind(1, user).Done() && t.SetUserValue("gold", kGold);
        for (int n = 0; ok && n < kBurst; ++n) {
          SqlStatement mail(t.handle(),
                            "INSERT INTO mails (id, user_id, state, mail_id, sent, gold, money, "
                            "items, args) VALUES (?1, ?2, 0, 1, 0, 0, ?3, '0', '');");
          ok = mail.Bind(1, MailId(burst, n)).Bind(2, user).Bind(3, kMailMoney).Done();
        }
        return ok;
      }));
      answered.money = Read(*db, user).money;
    }
    ServerProcess server(folder.path());
    ASSERT_GT(server.gamePort, 0);
    RawClient c(server.gamePort);
    ASSERT_TRUE(c.socket);
    std::int32_t count = 0;
    auto ask = [&](const std::string& line, const std::string& tag) {
      if (!c.SendLine(line, count++)) return false;
      while (auto frame = c.ReadFrame())
        for (const std::string& l : frame->first)
          if (l.starts_with(tag)) return true;
      return false;
    };
    ASSERT_TRUE(ask("cLogin " + std::to_string(account) + " player-1", "sAccountSuc"));
    ASSERT_TRUE(ask("cLoadUser " + std::to_string(user), "sLoadUserEnd"));
    ASSERT_TRUE(ask("cEnterMap Scene1 0 0 1 0 0 1", "sEnterMap"));
    ASSERT_TRUE(ask("cShopQuery 1", "sShop "));

    // The burst, pipelined; killed once a random number of answers came, after a random pause.
    std::vector<std::string> lines;
    std::vector<int> asked(mix.size(), 0);
    for (int n = 0; n < kBurst; ++n) {
      std::size_t k = random() % mix.size();
      while (asked[k] >= mix[k].perBurst) k = (k + 1) % mix.size();
      ++asked[k];
      lines.push_back(mix[k].line(burst, n));
    }
    std::thread writer([&, first = count] {
      std::int32_t n = first;
      for (const std::string& line : lines)
        if (!c.SendLine(line, n++)) break;
    });
    const int killAfter = static_cast<int>(random() % kBurst);
    const auto pause = std::chrono::microseconds(random() % 3000);
    int answers = 0;
    while (answers < killAfter) {
      auto frame = c.ReadFrame();
      if (!frame) break;
      for (const std::string& l : frame->first)
        if (took(l, answered)) ++answers;
    }
    std::this_thread::sleep_for(pause);
    EXPECT_TRUE(WIFSIGNALED(server.Stop(SIGKILL)));
    ++kills;
    // What arrived before the kill was answered too.
    while (auto frame = c.ReadFrame())
      for (const std::string& l : frame->first) took(l, answered);
    c.socket->Close();
    writer.join();
    answeredTotal += static_cast<int>(answered.receipts.size()) + answered.buys + answered.mails +
                     (answered.contract ? 1 : 0);
    answeredMails += answered.mails;
    answeredReceipts.insert(answered.receipts.begin(), answered.receipts.end());

    // The file is sound and holds every answered request, each whole: a credited receipt with
    // its money, a bought sword with its gold and its stock. More may have been stored
    // unanswered, never a part of one.
    auto db = localserver::Database::Open(file, nullptr);
    ASSERT_TRUE(db);
    ASSERT_EQ(db->IntegrityCheck(), "ok");
    const Stored s = Read(*db, user);
    for (const std::string& tx : answeredReceipts) EXPECT_TRUE(s.receipts.contains(tx)) << tx;
    const auto receipts = static_cast<std::int64_t>(s.receipts.size());
    EXPECT_EQ(s.money, money + 60 * receipts + kMailMoney * s.mailsTaken);
    EXPECT_GE(s.mailsTaken, answeredMails);
    EXPECT_TRUE(s.contract || !answered.contract);
    EXPECT_EQ(s.sumMoney, 60 * receipts);
    const int bought = kShopStock - s.stock;
    EXPECT_GE(bought, answered.buys);
    EXPECT_EQ(s.gold, kGold - kSwordPrice * bought);
    if (HasFailure()) break;
  }
  EXPECT_GE(kills, 50);
  EXPECT_GT(answeredTotal, kKills);  // the kills came amid answered work, not before it
  for (std::size_t k = 0; k < mix.size(); ++k)
    EXPECT_GT(answeredOfKind[k], 0) << mix[k].name << " was never answered";
  // And it starts and stops cleanly on the file once more.
  ServerProcess last(folder.path());
  EXPECT_GT(last.gamePort, 0);
  EXPECT_EQ(last.Stop(SIGTERM), 0);
}

}  // namespace
}  // namespace varnos::testing
