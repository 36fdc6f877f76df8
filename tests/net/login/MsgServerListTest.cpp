/*
 * Runs a table of login replies through MsgServerList::Parse and checks the accounts and servers
 * it yields, or that it yields nothing at all. A reply is the account part, a '|' and the server
 * part; entries are split by ';' and their fields by ',', and a part that is just "0" is an empty
 * list.
 */
#include "net/login/MsgServerList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/base/StorageFixtures.h"

namespace varnos::testing {
namespace {

TEST(MsgServerListTest, RepliesGiveTheirAccountsAndServersOrNothing) {
  struct Case {
    std::string reply;
    bool readable;
    std::vector<MsgAccount> accounts;
    std::vector<MsgServer> servers;
  };
  const MsgServer local{1, "Local", "127.0.0.1", 36811, 1};
  // The second reply ends this server's entry with 3, which has to come out as kRefused.
  const MsgServer closed{2, "Old", "10.0.0.2", 7000, MsgServer::kRefused};
  const Case cases[] = {
      {"0|1,Local,127.0.0.1,36811,1", true, {}, {local}},
      {"1,hero;2,mage|1,Local,127.0.0.1,36811,1;2,Old,10.0.0.2,7000,3",
       true,
       {{1, "hero"}, {2, "mage"}},
       {local, closed}},
      {"0|0", true, {}, {}},
      // A short or empty reply: two empty lists, the window keeps what it showed.
      {"", true, {}, {}},
      {"error!", true, {}, {}},
      // One entry that cannot be read spoils the reply.
      {"0|1,Local,127.0.0.1,port,1", false, {}, {}},
      {"0|1,Local,127.0.0.1", false, {}, {}},
      {"x,hero|0", false, {}, {}},
  };
  engine::testing::LogCapture quiet;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    std::optional<MsgServerList> list = MsgServerList::Parse(c.reply);
    ASSERT_EQ(list.has_value(), c.readable);
    // A refused reply has no lists to compare, and reading through the empty optional would be
    // undefined.
    if (!list) continue;
    EXPECT_EQ(list->accounts, c.accounts);
    EXPECT_EQ(list->servers, c.servers);
  }
}

}  // namespace
}  // namespace varnos::testing
