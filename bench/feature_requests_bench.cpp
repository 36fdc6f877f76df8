// The stand-in game server answering a pipelined burst of 1,000 mixed feature requests (store
// receipts credited, recipes made, shop buys) over a real connection, against the bare SQLite
// transactions that store the same rows on a file of the same schema. Reported: requests per
// second of each and the ratio of their times.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/RatioReporter.h"
#include "net/transport/NetworkManager.h"
#include "net/transport/StrRevise.h"
#include "net/transport/TcpPipe.h"
#include "platform/base/Log.h"
#include "platform/io/TcpSocket.h"
#include "platform/sdk/StorePlugin.h"
#include "tools/localserver/CommerceServices.h"
#include "tools/localserver/Database.h"
#include "tools/localserver/LocalServer.h"
#include "tools/localserver/SampleTeam.h"

namespace {

namespace fs = std::filesystem;
using varnos::localserver::CommerceServices;
using varnos::localserver::Database;
using varnos::localserver::PlayerTables;

constexpr int kRequests = 1000;
constexpr int kShopBuys = 20;  // the shop's stock of the row after a refresh
// MakePlayer creates the account under this name and the login line sends it beside the account's
// id, so both must use the same text.
constexpr const char* kName = "bench-1";

// The kinds of the burst: n-th request's line, and whether an answer line ends it. The bare
// side stores what each kind stores (below); a new kind is one more row in both.
enum class Kind { Receipt, Craft, Buy };
// Requests 49, 99, ... 999 are buys. All of those are odd, so they displace crafts and not
// receipts: a round holds 500 receipts, 480 crafts and 20 buys, in the same order on both sides.
std::vector<Kind> Burst() {
  std::vector<Kind> out;
  for (int n = 0; n < kRequests; ++n)
    out.push_back(n % 50 == 49 ? Kind::Buy : n % 2 == 0 ? Kind::Receipt : Kind::Craft);
  return out;
}

// The round is part of the id because the database lives through all iterations: request 0 is
// "b0-0" in the first round and "b1-0" in the second, so no receipt is presented twice.
std::string Tx(int round, int n) { return "b" + std::to_string(round) + "-" + std::to_string(n); }

// The words of each line must agree with what Ends matches and with the rows Bare::Store writes
// for the same kind. The return after the switch is reached only by a value outside the
// enumeration.
std::string Line(Kind kind, int round, int n) {
  switch (kind) {
    case Kind::Receipt:
      return "cRecharge " + Tx(round, n) + " " +
             engine::LocalStorePlugin::Receipt(CommerceServices::kStoreKey, Tx(round, n),
                                               "varnos.money.60");
    case Kind::Craft:
      return "cCombin 1 1";
    case Kind::Buy:
      return "cShopBuy 1 4 1";
  }
  return {};
}

// The burst is counted by these lines, so each request has to yield exactly one match. If a kind's
// answer stopped matching, Await would go on reading for lines that do not come; if it matched
// twice, the timing would end early.
bool Ends(const std::string& line) {
  return line.starts_with("sRecharge ") || line.starts_with("sFormulaAttr 1 make_exp ") ||
         line == "sShopBuy 1 4 1";
}

// The process id keeps runs at the same time apart, and "server" or "bare" keeps the two sides
// apart. Leftovers under the same name are removed first; the benchmarks delete the folder at
// their end.
fs::path Scratch(const char* what) {
  const auto path = fs::temp_directory_path() /
                    ("varnos-bench-requests-" + std::string(what) + std::to_string(::getpid()));
  fs::remove_all(path);
  fs::create_directories(path);
  return path;
}

// A player with the materials of every craft of many rounds; its account and user.
std::pair<std::int64_t, std::int64_t> MakePlayer(Database& db, const fs::path& assets) {
  const std::int64_t account = db.CreateAccount(kName, "hash").value_or(0);
  const std::int64_t user =
      db.CreateUser(account, varnos::localserver::SampleTeam::Build(assets.string()));
  // Bare::Store takes two of 3001 and one of 3003 per craft, so a round's 480 crafts use 960 and
  // 480, and these amounts last for over 2,000 rounds. The steps are chained, so the first that
  // fails makes the whole write return false.
  db.Write(user, [](PlayerTables& t) {
    return t.AddItem(3001, 2'000'000, false) && t.AddItem(3003, 1'000'000, false) &&
           t.SetUserValue("gold", 1'000'000'000);
  });
  return {account, user};
}

// The client's side of a game connection: framed lines with their check values.
class Connection {
 public:
  explicit Connection(int port)
      : socket_(engine::TcpSocket::Connect("127.0.0.1", port, std::chrono::seconds(5))) {
    if (!socket_) throw std::runtime_error("no connection");
  }
  void Send(const std::string& text) {
    // The check value depends on a running count that restarts at the login: the login line is
    // sent with 0, the next line with 1, and so on. Lines must therefore go out in the order in
    // which they were counted.
    if (text.starts_with("cLogin ")) count_ = 0;
    const std::string line = text + " " +
                             std::to_string(varnos::NetworkManager::CheckValue(
                                 text, count_++, varnos::NetworkManager::kDefaultCheckKey));
    const auto payload = varnos::StrRevise::Encode(line);
    // The header is the payload's length in two bytes, low byte first: 300 bytes give 0x2C, 0x01.
    // The length is not shifted here, unlike in the frames that Await reads, and it has to fit in
    // 16 bits.
    std::vector<std::uint8_t> frame{static_cast<std::uint8_t>(payload.size()),
                                    static_cast<std::uint8_t>(payload.size() >> 8)};
    frame.insert(frame.end(), payload.begin(), payload.end());
    if (!socket_->Write(frame)) throw std::runtime_error("send failed");
  }
  // Reads until `answers` lines have matched `ends`.
  void Await(int answers, bool (*ends)(const std::string&)) {
    while (answers > 0) {
      std::uint8_t header[2];
      Read(header, 2);
      // In this direction the lowest bit is a flag and the other 15 bits are the length. A header
      // of 600 is a plain payload of 300 bytes; 601 is also 300 bytes, but they go through
      // TcpPipe::decode first.
      const unsigned h = header[0] | unsigned{header[1]} << 8;
      std::vector<std::uint8_t> payload(h >> 1);
      Read(payload.data(), payload.size());
      auto text = (h & 1) ? varnos::TcpPipe::decode(payload)
                          : std::optional(varnos::StrRevise::Decode(payload));
      if (!text) throw std::runtime_error("bad frame");
      // One frame can carry several lines, and lines that do not match are dropped. The frame is
      // gone through to its end even when the count reaches zero midway, so the count may fall
      // below zero, which also ends the loop.
      for (const std::string& l : varnos::TcpPipe::SplitLines(*text))
        if (ends(l)) --answers;
    }
  }
  void Ask(const std::string& text, const std::string& tag) {
    Send(text);
    // Await takes a plain function pointer, which a lambda can become only without captures, so
    // the tag is passed through a static member. All connections share it, so only one Ask may run
    // at a time.
    tag_ = tag;
    Await(1, [](const std::string& l) { return l.starts_with(tag_); });
  }

 private:
  // A stream read may return fewer bytes than asked for, so this repeats until all n have arrived.
  // An n of zero, from an empty payload, returns at once without touching the socket.
  void Read(std::uint8_t* into, std::size_t n) {
    for (std::size_t got = 0; got < n;) {
      auto r = socket_->Read(std::span<std::uint8_t>(into + got, n - got));
      if (r <= 0) throw std::runtime_error("closed");
      got += static_cast<std::size_t>(r);
    }
  }
  static inline std::string tag_;
  std::unique_ptr<engine::TcpSocket> socket_;
  std::int32_t count_ = 0;
};

void BM_StandInBurst(benchmark::State& state) {
  const fs::path folder = Scratch("server");
  std::int64_t account = 0, user = 0;
  {
    // The inner scope closes this handle before the server opens the same file.
    auto db = Database::Open(folder / "localserver.sqlite3", nullptr);
    std::tie(account, user) = MakePlayer(*db, VARNOS_ASSETS_DIR);
  }
  varnos::localserver::ServerOptions options;
  options.dataDir = folder.string();
  options.assetsDir = VARNOS_ASSETS_DIR;
  varnos::localserver::LocalServer server(options);
  std::string error;
  if (!server.Start(&error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  const auto burst = Burst();
  int round = 0;
  for (auto _ : state) {
    // Restocking, connecting, logging in and entering the map are kept out of the measured time.
    // Without the restocking, the 20 buys of the first round would leave nothing for the second.
    state.PauseTiming();
    // A fresh stock for the round's buys.
    server.database().Write(user, [&](PlayerTables& t) {
      return sqlite3_exec(t.handle(), "DELETE FROM shop_stock; DELETE FROM shop_refresh;", nullptr,
                          nullptr, nullptr) == SQLITE_OK;
    });
    Connection c(server.gamePort());
    c.Ask("cLogin " + std::to_string(account) + " " + kName, "sAccountSuc");
    c.Ask("cLoadUser " + std::to_string(user), "sLoadUserEnd");
    c.Ask("cEnterMap Scene1 0 0 1 0 0 1", "sEnterMap");
    c.Ask("cShopQuery 1", "sShop ");
    state.ResumeTiming();
    // Sending and reading run side by side, because a client that sent all the requests before
    // reading could stall once the socket buffers were full of unread answers. The sender alone
    // uses the connection's count, so the two threads share no changing member of it.
    std::thread writer([&] {
      for (int n = 0; n < kRequests; ++n) c.Send(Line(burst[n], round, n));
    });
    c.Await(kRequests, &Ends);
    // The thread holds round by reference, so it must be finished before round is raised.
    writer.join();
    ++round;
  }
  // The library multiplies this by the iterations and divides by the measured time: three rounds
  // of 1,000 in 1.5 seconds show as 2,000 per second.
  state.counters["requests/s"] = benchmark::Counter(static_cast<double>(kRequests),
                                                    benchmark::Counter::kIsIterationInvariantRate);
  server.Stop();
  fs::remove_all(folder);
}

// The same rows, each request one transaction of prepared statements on its own connection.
class Bare {
 public:
  explicit Bare(const fs::path& file, std::int64_t user) : user_(user) {
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) throw std::runtime_error("open");
    sqlite3_busy_timeout(db_, 5000);
    // SQLite keeps this setting per connection, so it has to be turned on here for the inserts to
    // pay for their foreign key checks.
    sqlite3_exec(db_, "PRAGMA foreign_keys = ON;", nullptr, nullptr, nullptr);
    // IMMEDIATE takes the write lock at the start of the transaction, not at its first write.
    Prepare(begin_, "BEGIN IMMEDIATE;");
    Prepare(commit_, "COMMIT;");
    Prepare(receipt_,
            "INSERT INTO store_receipts (transaction_id, user_id, purchase_id, product) "
            "VALUES (?1, ?2, ?3, 1);");
    Prepare(money_, "UPDATE players SET money = money + 60 WHERE user_id = ?1;");
    // A user's first receipt inserts the row with 60 and later ones add to it, so two receipts
    // leave 120.
    Prepare(sum_,
            "INSERT INTO commerce_state (user_id, sum_money) VALUES (?1, 60) ON CONFLICT "
            "(user_id) DO UPDATE SET sum_money = sum_money + 60;");
    Prepare(take_, "UPDATE items SET count = count - ?2 WHERE user_id = ?1 AND config_id = ?3;");
    Prepare(give_, "INSERT INTO items (user_id, config_id, count) VALUES (?1, ?2, 1);");
    Prepare(exp_,
            "UPDATE recipes SET make_exp = make_exp + 10 WHERE user_id = ?1 AND config_id = 1;");
    Prepare(stock_,
            "UPDATE shop_stock SET count = count - 1 WHERE user_id = ?1 AND shop_id = 1 AND "
            "row_id = 4;");
    Prepare(gold_, "UPDATE players SET gold = gold - 50 WHERE user_id = ?1;");
  }
  ~Bare() {
    // Statements go first, since sqlite3_close refuses to close a connection that still has
    // unfinalized ones.
    for (sqlite3_stmt* s : all_) sqlite3_finalize(s);
    sqlite3_close(db_);
  }
  // One call is one commit, so a round makes 1,000 of them; grouping requests would change what
  // the ratio compares.
  void Store(Kind kind, const std::string& tx) {
    Run(begin_);
    switch (kind) {
      case Kind::Receipt:
        sqlite3_bind_text(receipt_, 1, tx.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(receipt_, 2, user_);
        sqlite3_bind_text(receipt_, 3, tx.c_str(), -1, SQLITE_TRANSIENT);
        Run(receipt_);
        Run(money_, user_);
        Run(sum_, user_);
        break;
      case Kind::Craft:
        Take(3001, 2);
        Take(3003, 1);
        Give(4001);
        Run(exp_, user_);
        break;
      case Kind::Buy:
        Run(stock_, user_);
        Run(gold_, user_);
        Give(4);
        break;
    }
    Run(commit_);
  }

 private:
  void Prepare(sqlite3_stmt*& s, const char* sql) {
    if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) != SQLITE_OK)
      throw std::runtime_error(sqlite3_errmsg(db_));
    all_.push_back(s);
  }
  // Meant for statements that return no rows, as a row would count as an error. A user of 0 means
  // nothing is bound here: BEGIN and COMMIT have no parameters, and the others have bound theirs
  // already. The reset readies the statement for its next run and keeps its bindings.
  void Run(sqlite3_stmt* s, std::int64_t user = 0) {
    if (user) sqlite3_bind_int64(s, 1, user);
    if (sqlite3_step(s) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
    sqlite3_reset(s);
  }
  void Take(std::int32_t item, std::int32_t count) {
    sqlite3_bind_int64(take_, 1, user_);
    sqlite3_bind_int(take_, 2, count);
    sqlite3_bind_int(take_, 3, item);
    Run(take_);
  }
  void Give(std::int32_t item) {
    sqlite3_bind_int64(give_, 1, user_);
    sqlite3_bind_int(give_, 2, item);
    Run(give_);
  }

  sqlite3* db_ = nullptr;
  std::int64_t user_;
  std::vector<sqlite3_stmt*> all_;
  sqlite3_stmt *begin_ = nullptr, *commit_ = nullptr, *receipt_ = nullptr, *money_ = nullptr,
               *sum_ = nullptr, *take_ = nullptr, *give_ = nullptr, *exp_ = nullptr,
               *stock_ = nullptr, *gold_ = nullptr;
};

void BM_BareTransactions(benchmark::State& state) {
  const fs::path folder = Scratch("bare");
  const fs::path file = folder / "localserver.sqlite3";
  std::int64_t user = 0;
  {
    // The same schema and journal as the server's file.
    auto db = Database::Open(file, nullptr);
    user = MakePlayer(*db, VARNOS_ASSETS_DIR).second;
    // The recipe and stock rows must exist beforehand: an UPDATE that matches no row still ends in
    // SQLITE_DONE, so Run would not notice that nothing was stored.
    db->Write(user, [](PlayerTables& t) {
      return sqlite3_exec(t.handle(),
                          "INSERT OR IGNORE INTO recipes VALUES (1, 1, 1, 0, 1, 0, 1, 0);"
                          "INSERT OR IGNORE INTO shop_stock VALUES (1, 1, 4, 1000000);",
                          nullptr, nullptr, nullptr) == SQLITE_OK;
    });
  }
  const auto burst = Burst();
  Bare bare(file, user);
  int round = 0;
  for (auto _ : state) {
    for (int n = 0; n < kRequests; ++n) bare.Store(burst[n], Tx(round, n));
    ++round;
  }
  state.counters["requests/s"] = benchmark::Counter(static_cast<double>(kRequests),
                                                    benchmark::Counter::kIsIterationInvariantRate);
  fs::remove_all(folder);
}

// Real time is used because the server does its work on other threads, which this thread's CPU
// time would miss. The fixed count gives both sides the same 3,000 requests.
BENCHMARK(BM_BareTransactions)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_StandInBurst)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  // One line per request: not what is measured.
  engine::Log::SetStderr(false);
  benchmark::Initialize(&argc, argv);
  // These are full run names, in which the library includes the iteration count and the real_time
  // suffix, so they must change along with the registrations above.
  bench::RatioReporter reporter({bench::RatioReporter::Ratio{
      "BM_StandInBurst/iterations:3/real_time", "BM_BareTransactions/iterations:3/real_time"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
