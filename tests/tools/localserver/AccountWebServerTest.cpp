/*
 * Drives a running local server's account pages with the requests a client makes, then checks both
 * the replies and what the database holds. Account ids are handed out in order of registration, so
 * many expected replies depend on the order of the calls before them. Two tests stop the first
 * server and start another over the same data folder to see what persists or is repaired. The name
 * rule at the end is tested directly, without a server.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "LocalServerTestSupport.h"
#include "tests/net/transport/TransportTestSupport.h"
#include "tools/localserver/AccountWebServer.h"
#include "tools/localserver/SampleTeam.h"

namespace varnos::testing {
namespace {

using localserver::Database;

// GoogleTest builds a new fixture for each test, so accounts do not carry over and the first
// registration in a test expects id 1.
class AccountWebServerTest : public ::testing::Test {
 protected:
  std::string ServerRecord() const {
    return "1,Local,127.0.0.1," + std::to_string(w.server.gamePort()) + ",1";
  }
  ServerWorld w;
};

TEST_F(AccountWebServerTest, RegistersLogsInAndRefuses) {
  // The last argument is the islogin field: 0 registers, 1 logs in.
  const std::string first = w.Register("alice01", "secret-1", 0);
  ASSERT_EQ(first, "1|0");  // the first account id, no user on any game server yet
  struct Case {
    const char* what;
    const char* name;
    const char* password;
    int islogin;
    std::string reply;
  };
  // The rows share one database and run in order. Accepted new names take ids 2, 3 and 4, and the
  // refusals between them must use up none. A registration row added in the middle shifts the ids
  // expected after it. The two refusals differ: "1" for a taken name, "0" for a failed login.
  const Case cases[] = {
      {"login", "alice01", "secret-1", 1, "1|0"},
      {"repeated registration, same password", "alice01", "secret-1", 0, "1|0"},
      {"registration of a taken name", "alice01", "other-pw", 0, "1"},
      {"login with a wrong password", "alice01", "secret-2", 1, "0"},
      {"login of an unknown account", "nobody99", "secret-1", 1, "0"},
      {"second account", "bob0002", "secret-1", 0, "2|0"},
      {"guest-style name", "6f1c1c8e-33b5-4b8e-9f0e-0c8d7e5a4b21", "-2147483648", 0, "3|0"},
      // Quotes are only characters: every value is a bound parameter.
      {"quotes in the name", "o'neil'--", "x' OR '1'='1", 0, "4|0"},
      {"quotes in a wrong password", "alice01", "x' OR '1'='1", 1, "0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(w.Register(c.name, c.password, c.islogin), c.reply) << c.what;
  // Looks the name up outside the web page: it must have been stored exactly as typed, quotes
  // included, to be found under id 4.
  auto quoted = w.server.database().FindAccount("o'neil'--");
  ASSERT_TRUE(quoted);
  EXPECT_EQ(quoted->id, 4);
}

TEST_F(AccountWebServerTest, MalformedFormsAreWrongAndStoreNothing) {
  using Fields = std::vector<std::pair<std::string, std::string>>;
  // A complete registration; each case below spoils one field, so a "wrong" can be put down to
  // that field. The key "paltform" is spelled the same in the case that removes it; if only one of
  // the two changed, without() would remove nothing.
  const Fields good{{"account", "carol01"},
                    {"password", "pw1234"},
                    {"islogin", "0"},
                    {"version", "107"},
                    {"paltform", "1"}};
  auto without = [&](const std::string& name) {
    Fields f;
    for (const auto& p : good)
      if (p.first != name) f.push_back(p);
    return f;
  };
  // Replaces the value of a field that is present; a name not in the form would leave it valid and
  // the case would fail.
  auto with = [&](const std::string& name, const std::string& value) {
    Fields f = good;
    for (auto& p : f)
      if (p.first == name) p.second = value;
    return f;
  };
  struct Case {
    const char* what;
    Fields fields;
  };
  // The two long values show that 65 and 129 characters are too many, not what the longest
  // accepted length is.
  const Case cases[] = {
      {"no name given", without("account")},
      {"no password", without("password")},
      {"no islogin", without("islogin")},
      {"islogin 2", with("islogin", "2")},
      {"version not a number", with("version", "1.0.7")},
      {"no platform", without("paltform")},
      {"a blank in the name", with("account", "bad name")},
      {"a separator in the name", with("account", "bad|name")},
      {"a line break in the name", with("account", "bad\nname")},
      {"a name too long", with("account", std::string(65, 'n'))},
      {"a password too long", with("password", std::string(129, 'p'))},
  };
  LogCapture log;
  for (const Case& c : cases) EXPECT_EQ(w.Post("varnos_register.php", c.fields), "wrong") << c.what;
  // Covers the cases that leave the account field alone, since they all carry this name.
  EXPECT_FALSE(w.server.database().FindAccount("carol01"));
  EXPECT_EQ(w.server.database().IntegrityCheck(), "ok");
  // One line per request, the password and the names masked.
  EXPECT_TRUE(log.Contains("account=*** account=*** password=*** islogin=2"));
  EXPECT_FALSE(log.Contains("pw1234"));
  EXPECT_FALSE(log.Contains("carol01")) << log.All();
  // The same name and password register once nothing is spoiled, and id 1 shows that the refused
  // forms used up no id.
  EXPECT_EQ(w.Register("carol01", "pw1234", 0), "1|0");
}

TEST_F(AccountWebServerTest, PasswordsAreStoredAsSaltedHashes) {
  ASSERT_EQ(w.Register("dave001", "same-password", 0), "1|0");
  ASSERT_EQ(w.Register("erin001", "same-password", 0), "2|0");
  auto dave = w.server.database().FindAccount("dave001");
  auto erin = w.server.database().FindAccount("erin001");
  ASSERT_TRUE(dave && erin);
  // The prefix is part of the stored text, so a change of algorithm or of the number in it has to
  // be repeated here.
  EXPECT_TRUE(dave->passwordHash.starts_with("pbkdf2-sha256$310000$"));
  EXPECT_EQ(dave->passwordHash.find("same-password"), std::string::npos);
  // The passwords are equal, so only a salt of its own for each account makes the two hashes
  // differ.
  EXPECT_NE(dave->passwordHash, erin->passwordHash);
}

// The folder and the database (with its journals) hold password hashes: the user's alone, also
// when an earlier run left the file open to others.
TEST_F(AccountWebServerTest, TheDatabaseIsPrivateToItsUser) {
  ASSERT_EQ(w.Register("ivan001", "secret-1", 0), "1|0");
  const std::filesystem::path data = w.server.dataDir();
  const std::filesystem::path file = data / localserver::LocalServer::kDatabaseFile;
  // Keeps just the permission bits. A failed stat gives 0, which matches no expected mode, so a
  // missing file fails the check.
  auto mode = [](const std::filesystem::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 0u;
  };
  EXPECT_EQ(mode(data), 0700u);
  // Runs while the server is up, to include any journal beside the database. The check after the
  // loop names the database file itself, so an empty folder cannot pass.
  for (const auto& entry : std::filesystem::directory_iterator(data))
    EXPECT_EQ(mode(entry.path()), 0600u) << entry.path();
  EXPECT_EQ(mode(file), 0600u);

  // The first server is stopped before a second one opens the same folder. Mode 0644 lets everyone
  // read the file, and Start has to bring it back to 0600.
  w.server.Stop();
  ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
  localserver::LocalServer again(ServerWorld::Options(w.data));
  std::string error;
  ASSERT_TRUE(again.Start(&error)) << error;
  EXPECT_EQ(mode(file), 0600u);
}

TEST_F(AccountWebServerTest, ServerListNamesTheAccountOnceItHasAUser) {
  ASSERT_EQ(w.Register("frank01", "secret-1", 0), "1|0");
  MainGame::SetGameServerID("frank01");
  auto list = [&](const std::string& id) {
    return w.Post("varnos_serverlist.php",
                  {{"account", id}, {"version", "107"}, {"paltform", "1"}});
  };
  EXPECT_EQ(list("1"), "0|" + ServerRecord());
  const auto sample = localserver::SampleTeam::Build(VARNOS_ASSETS_DIR);
  // Writes straight into the running server's database, without a game connection; the next list
  // request must see the user without a restart. A result of 0 means no user was created.
  ASSERT_NE(w.server.database().CreateUser(1, sample), 0);
  EXPECT_EQ(list("1"), "1,frank01|" + ServerRecord());
  // Another account's id, or no id, lists no account but still the servers.
  EXPECT_EQ(list("7"), "0|" + ServerRecord());
  EXPECT_EQ(list("x"), "0|" + ServerRecord());
  // With a user, the register reply names the server to join.
  EXPECT_EQ(w.Register("frank01", "secret-1", 1), "1|" + ServerRecord());
}

TEST_F(AccountWebServerTest, AccountsSurviveARestart) {
  ASSERT_EQ(w.Register("gina001", "secret-1", 0), "1|0");
  w.server.Stop();
  localserver::LocalServer again(ServerWorld::Options(w.data));
  std::string error;
  ASSERT_TRUE(again.Start(&error)) << error;
  // The second server may listen on another port, so the client is pointed at it before Register
  // posts again.
  MainGame::SetWwwIp(again.webUrl());
  EXPECT_EQ(w.Register("gina001", "secret-1", 1), "1|0");
  // Id 2 shows that numbering goes on from the stored accounts instead of starting over.
  EXPECT_EQ(w.Register("hank001", "secret-1", 0), "2|0");
}

TEST(AccountNameTest, WhatANameMayHold) {
  using localserver::AccountWebServer;
  for (const char* ok : {"a", "alice01", "6f1c1c8e-33b5-4b8e-9f0e-0c8d7e5a4b21", "名字abc"})
    EXPECT_TRUE(AccountWebServer::IsAccountName(ok)) << ok;
  // Names are put into replies such as "1,frank01|1,Local,...", where a comma or bar inside one
  // would shift the fields. The list holds std::string values so that the 65-character name can be
  // built in place.
  for (std::string bad : {std::string(), std::string("a b"), std::string("a|b"), std::string("a,b"),
                          std::string("a;b"), std::string("a&b"), std::string("a*b"),
                          std::string("a#b"), std::string("a\tb"), std::string(65, 'x')})
    EXPECT_FALSE(AccountWebServer::IsAccountName(bad)) << bad;
}

}  // namespace
}  // namespace varnos::testing
