// What a client claims, across the features: each lying request, sent through the protocol to
// the real game server after the honest requests that set it up, is refused with a log line and
// leaves the database as it was.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

#include "LocalServerTestSupport.h"
#include "platform/base/Md5.h"
#include "platform/sdk/BillingPlugin.h"
#include "platform/sdk/StorePlugin.h"
#include "tests/net/transport/TransportTestSupport.h"
#include "tools/localserver/CommerceServices.h"
#include "tools/localserver/SampleTeam.h"
#include "tools/localserver/SqlStatement.h"

namespace varnos::testing {
namespace {

using localserver::CommerceServices;

// A game connection speaking the client's framed lines with their check values.
class ProtocolClient {
 public:
  explicit ProtocolClient(int port) : raw_(port) {}

  bool Send(const std::string& line) {
    if (line.starts_with("cLogin ")) count_ = 0;
    return raw_.SendLine(line, count_++);
  }
  // The lines received up to the first that starts with `tag` (with it); what came when the
  // server closed first.
  std::vector<std::string> Until(const std::string& tag) {
    std::vector<std::string> got;
    while (auto frame = raw_.ReadFrame()) {
      for (const std::string& line : frame->first) {
        got.push_back(line);
        if (line.starts_with(tag)) return got;
      }
    }
    ADD_FAILURE() << "the server closed before " << tag;
    return got;
  }
  std::vector<std::string> Ask(const std::string& line, const std::string& tag) {
    EXPECT_TRUE(Send(line)) << line;
    return Until(tag);
  }
  // A request that writes nothing, answered in turn: once its answer is here, every request
  // before it was handled.
  void Sync() { Ask("cQueryRecharge", "sQueryRecharge"); }

 private:
  RawClient raw_;
  std::int32_t count_ = 0;
};

// Every row of every table, in order: what "unchanged" compares.
std::string Dump(localserver::Database& db, std::int64_t user) {
  std::string out;
  db.Write(user, [&](localserver::PlayerTables& t) {
    sqlite3* h = t.handle();
    std::vector<std::string> tables;
    sqlite3_stmt* list = nullptr;
    sqlite3_prepare_v2(h, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name;", -1,
                       &list, nullptr);
    while (sqlite3_step(list) == SQLITE_ROW)
      tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
    sqlite3_finalize(list);
    for (const std::string& table : tables) {
      // Names from the schema itself, quoted. Ordered by every column: tables without row ids
      // have none to order by, and an unordered read could differ between two dumps.
      const std::string from = "SELECT * FROM \"" + table + "\"";
      sqlite3_stmt* shape = nullptr;
      sqlite3_prepare_v2(h, (from + ";").c_str(), -1, &shape, nullptr);
      const int columns = shape ? sqlite3_column_count(shape) : 0;
      sqlite3_finalize(shape);
      std::string order;
      for (int c = 1; c <= columns; ++c)
        order += (c == 1 ? " ORDER BY " : ", ") + std::to_string(c);
      sqlite3_stmt* rows = nullptr;
      EXPECT_EQ(sqlite3_prepare_v2(h, (from + order + ";").c_str(), -1, &rows, nullptr), SQLITE_OK)
          << table << ": " << sqlite3_errmsg(h);
      out += table + ":\n";
      while (rows && sqlite3_step(rows) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(rows); ++c) {
          const unsigned char* v = sqlite3_column_text(rows, c);
          out += (v ? reinterpret_cast<const char*>(v) : "NULL") + std::string("|");
        }
        out += "\n";
      }
      sqlite3_finalize(rows);
    }
    return false;  // read only
  });
  return out;
}

class ClaimsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w.started);
    ASSERT_EQ(w.Register("player-1", "secret-1", 0), "1|0");
    ASSERT_FALSE(c.Ask("cLogin 1 player-1", "sAccountSuc").empty());
    const auto created = c.Ask("cCreateUser player-1 1", "sCreateUser");
    ASSERT_FALSE(created.empty());
    user = std::stoll(created.back().substr(12));
    ASSERT_FALSE(c.Ask("cLoadUser " + std::to_string(user), "sLoadUserEnd").empty());
    ASSERT_FALSE(c.Ask("cEnterMap Scene1 0 0 1 0 0 7", "sEnterMap").empty());
  }

  ServerWorld w;
  ProtocolClient c{w.server.gamePort()};
  std::int64_t user = 0;
};

TEST_F(ClaimsTest, EachLyingRequestIsRefusedAndStoresNothing) {
  const std::string receipt =
      engine::LocalStorePlugin::Receipt(CommerceServices::kStoreKey, "t-1", "varnos.money.60");
  const std::string billing = "varnos.money.300,never-issued,order.1";
  struct Claim {
    const char* feature;
    const char* what;
    std::vector<std::string> setup;  // honest requests first
    std::string lie;
    std::string note;  // what the log line says
    // What the server stored by itself, written before the setup (a clock that ran out, an
    // earned progress, another player's row).
    std::function<void(localserver::Database&)> fixture = nullptr;
  };
  auto sql = [this](std::string statement) {
    return [this, statement](localserver::Database& db) {
      ASSERT_TRUE(db.Write(user, [&](localserver::PlayerTables& t) {
        localserver::SqlStatement s(t.handle(), statement);
        return s.Bind(1, user).Done();
      }));
    };
  };
  // Another player with a gift of their own in the box.
  auto otherPlayersMail = [](localserver::Database& db) {
    const auto account = db.CreateAccount("player-2", "hash");
    ASSERT_TRUE(account);
    const std::int64_t other =
        db.CreateUser(*account, localserver::SampleTeam::Build(VARNOS_ASSETS_DIR));
    ASSERT_TRUE(db.Write(other, [&](localserver::PlayerTables& t) {
      localserver::SqlStatement s(t.handle(),
                                  "INSERT INTO mails (id, user_id, state, mail_id, sent, gold, "
                                  "money, items, args) VALUES (40, ?1, 0, 1, 0, 500, 0, '0', '');");
      return s.Bind(1, other).Done();
    }));
  };
  // In the order run: one player, each row on what the rows before left.
  const Claim claims[] = {
      // Quests: task counts, mini-game and contest results, awards.
      {"quests",
       "a task's count the server did not count",
       {},
       "cTaskSubmit 5",
       "refused: the task's count is not reached"},
      {"quests",
       "a task never handed out",
       {},
       "cTaskSubmit 77",
       "refused: the player holds no task of that row"},
      {"quests",
       "a mini-game won that never started",
       {},
       "cGameReslut 11 1",
       "refused: no such game was started or it is settled"},
      {"quests",
       "a second result for one game",
       {"cPlayGame 8801 2 13 1", "cGameReslut 11 1"},
       "cGameReslut 11 1",
       "refused: no such game was started or it is settled"},
      {"quests",
       "the puzzle's help with no puzzle started",
       {},
       "cNineHelp",
       "refused: no sliding puzzle was started or it is settled"},
      {"quests",
       "a talk contest won that never started",
       {},
       "cTalkBurstReslut 1 1",
       "refused: no talk contest was started or it is settled"},
      {"quests",
       "today's sign-in claimed twice",
       {"cSignAward"},
       "cSignAward",
       "refused: today's award is claimed already"},
      // Partners: what the formation and the partner's level allow.
      {"partners",
       "a partner past the formation's size",
       {"cFormation 2 1", "cFormation 3 1"},
       "cFormation 4 1",
       "refused: the formation is full"},
      {"partners",
       "an awakening below the level cap",
       {},
       "cPartnerAwake 2",
       "refused: below the level cap"},
      {"partners",
       "another player's partner",
       {},
       "cPartnerAwake 99",
       "refused: not this player's partner"},
      // Between dungeons: a contract's length follows from its row, a spot runs once.
      {"between",
       "a contract length that does not follow from the row",
       {},
       "cMercenarySet 60 1 0,3",
       "refused: length 60 is neither 3600 nor 28800"},
      {"between", "one hang-up spot twice", {}, "cHangUp 1 1 0", "refused: spot 1 twice"},
      {"between",
       "a hang-up spot behind a challenge not passed",
       {},
       "cHangUp 1 2 0",
       "refused: spot 2 needs challenge 1 passed"},
      {"between",
       "a contract with a partner not owned",
       {},
       "cMercenarySet 3600 1 0,99",
       "refused: slot 0 partner 99 cannot go"},
      {"between",
       "one partner in two slots",
       {},
       "cMercenarySet 1800 1 0,3;1,3",
       "refused: slot 1 partner 3 cannot go"},
      {"between",
       "a contract no row has",
       {},
       "cMercenarySet 3600 7 0,3",
       "refused: no contract 7"},
      {"between",
       "a contract's award before it ran",
       {},
       "cMercenaryAward 1",
       "refused: the contract does not run"},
      {"between",
       "a contract's award before its end",
       {"cMercenarySet 3600 1 0,3"},
       "cMercenaryAward 1",
       "refused: the contract ends at "},
      {"between",
       "a running contract started again, its partner away",
       {},
       "cMercenarySet 3600 1 0,3",
       "refused: the contract runs"},
      {"between",
       "a contract's award claimed twice",
       {"cMercenaryAward 1"},
       "cMercenaryAward 1",
       "refused: the contract does not run",
       sql("UPDATE mercenaries SET end_time = 1 WHERE user_id = ?1;")},
      // Mail: an attachment is the server's, granted once, to the box's owner.
      {"mail",
       "a mail's attachment claimed twice",
       {"cMailQuery", "cMailOperate 1 1"},
       "cMailOperate 1 1",
       "refused: mail 1 has no attachment left"},
      {"mail",
       "the attachment of a mail that has none",
       {},
       "cMailOperate 1 3",
       "refused: mail 3 has no attachment left"},
      {"mail",
       "another player's mail",
       {},
       "cMailOperate 1 40",
       "refused: mail 40 is not in the player's box",
       otherPlayersMail},
      {"mail",
       "every attachment at once, with only another player's left",
       {"cMailOperate 1 2"},
       "cMailQuickOperate 1",
       "0 mails changed"},
      {"mail",
       "another player's mail deleted",
       {},
       "cMailOperate 2 40",
       "refused: mail 40 is not in the player's box"},
      // Progression: awards follow what the server counted, purchases what the purse holds.
      {"progression",
       "an achievement's award before it is finished",
       {},
       "cAchievementAward 201",
       "refused: not finished or already claimed"},
      {"progression",
       "an achievement's award claimed twice",
       {"cAchievementAward 201"},
       "cAchievementAward 201",
       "refused: not finished or already claimed",
       sql("INSERT INTO progress_achievements VALUES (?1, 201, 3, 0);")},
      {"progression",
       "a challenge's award not won",
       {},
       "cChallengeAward 1",
       "refused: not passed or already claimed"},
      {"progression",
       "a challenge's award claimed twice",
       {"cChallengeAward 1"},
       "cChallengeAward 1",
       "refused: not passed or already claimed",
       sql("INSERT INTO progress_challenges VALUES (?1, 1, 1, 0, 1);")},
      {"progression",
       "science bought without the money",
       {},
       "cBuyScience 1",
       "refused: too little money",
       sql("UPDATE players SET money = 99 WHERE user_id = ?1;")},
      {"progression",
       "science bought twice",
       {"cBuyScience 1"},
       "cBuyScience 1",
       "refused: bought already, or its front entry or challenge is missing",
       sql("UPDATE players SET money = 1000 WHERE user_id = ?1;")},
      {"progression",
       "science before its front entry",
       {},
       "cBuyScience 3",
       "refused: bought already, or its front entry or challenge is missing"},
      // Items: only what the bag holds is used.
      {"items", "an item not in the bag", {}, "cUseItem 0,999999,1", "refused:"},
      // Commerce: receipts, pay keys, adverts, stock and awards.
      {"commerce",
       "a recharge award not reached",
       {},
       "cRechargeAward 1",
       "refused: not enough recharged"},
      {"commerce",
       "a receipt the store never signed",
       {},
       "cRecharge t-9 varnos.money.60:" + engine::Md5::HexOf("guess"),
       "refused: the receipt is not the store's"},
      {"commerce",
       "a receipt used twice",
       {"cRecharge t-1 " + receipt},
       "cRecharge t-1 " + receipt,
       "credited already: the verdict repeated, nothing credited"},
      {"commerce",
       "an advert within 180 s of the last",
       {"cViewAd"},
       "cViewAd",
       "refused: an advert was rewarded less than 180 s ago"},
      {"commerce",
       "a payment app order never opened",
       {},
       "cWeChatPayAward",
       "refused: no open order of the payment app"},
      {"commerce",
       "a pay key never handed out",
       {},
       "cGooglePayAward never-issued " + billing + " " +
           engine::LocalBillingPlugin::Sign(CommerceServices::kStoreKey, billing),
       "refused: the pay key is not an open one of this player"},
      {"commerce",
       "more than the shop's stock",
       {"cShopQuery 1"},
       "cShopBuy 1 4 21",
       "refused: only 20 in stock"},
  };
  for (const Claim& claim : claims) {
    SCOPED_TRACE(std::string(claim.feature) + ": " + claim.what);
    if (claim.fixture) claim.fixture(w.server.database());
    {
      // The honest requests are taken, else the lie below would prove nothing.
      LogCapture setupLog;
      for (const std::string& line : claim.setup) ASSERT_TRUE(c.Send(line)) << line;
      c.Sync();
      EXPECT_FALSE(setupLog.Contains(" -> refused")) << setupLog.All();
    }
    const std::string before = Dump(w.server.database(), user);
    LogCapture log;
    ASSERT_TRUE(c.Send(claim.lie));
    c.Sync();
    EXPECT_TRUE(log.Contains(" -> " + claim.note)) << log.All();
    EXPECT_EQ(Dump(w.server.database(), user), before);
  }
  EXPECT_EQ(w.server.database().IntegrityCheck(), "ok");
}

}  // namespace
}  // namespace varnos::testing
