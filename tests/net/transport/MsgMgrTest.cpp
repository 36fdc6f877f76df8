#include "net/transport/MsgMgr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/transport/CSNetMsgBaseReq.h"
#include "net/transport/MsgRedaction.h"
#include "tests/net/transport/TransportTestSupport.h"

namespace varnos {
namespace {

using Message::MsgMgr;
using Message::SCNetMsgBaseAck;
using Parts = std::vector<std::string>;

class RecordAck : public SCNetMsgBaseAck {
 public:
  Parts parts;

 protected:
  void OnDeserialize(const Parts& p) override { parts = p; }
};
class HeartAck : public RecordAck {
 public:
  HeartAck() { SetTag("sHeart"); }
};
class LoadUserEndAck : public RecordAck {
 public:
  LoadUserEndAck() { SetTag("sLoadUserEnd"); }
};
// Three fields: an int, a 64-bit integer and a text.
class TripleAck : public SCNetMsgBaseAck {
 public:
  TripleAck() { SetTag("sTriple"); }
  std::int32_t a = 0;
  std::int64_t b = 0;
  std::string c;
  std::uint64_t d = 0;

 protected:
  void OnDeserialize(const Parts& p) override {
    a = IntAt(p, 0);
    b = LongAt(p, 1);
    c = TextAt(p, 2);
    if (p.size() > 3) d = ULongAt(p, 3);
  }
};

class MsgMgrTest : public ::testing::Test {
 protected:
  ~MsgMgrTest() override { MsgRedaction::Clear(); }
  testing::LogCapture logs;
  MsgMgr mgr;
};

TEST_F(MsgMgrTest, CutsTheTagAndHandsOverTheFields) {
  std::vector<Parts> hearts, ends;
  mgr.RegisterMsgHandler<HeartAck>([&](HeartAck& a) { hearts.push_back(a.parts); });
  mgr.RegisterMsgHandler<LoadUserEndAck>([&](LoadUserEndAck& a) { ends.push_back(a.parts); });

  mgr.ProcessMsg("sHeart  5");
  mgr.ProcessMsg("sLoadUserEnd");
  mgr.ProcessMsg("   sHeart 7   8 ");
  mgr.ProcessMsg("sLoadUserEnd    ");
  mgr.ProcessMsg("     ");
  mgr.ProcessMsg("");
  mgr.ProcessMsg("sHeartX 1");

  EXPECT_EQ(hearts, (std::vector<Parts>{{"5"}, {"7", "8"}}));
  EXPECT_EQ(ends, (std::vector<Parts>{{}, {}}));
  EXPECT_EQ(logs.Errors(), 0);
  EXPECT_TRUE(logs.Contains("DispatchMessage msg = sHeart  5"));
}

TEST_F(MsgMgrTest, LinesOfUnknownTagsChangeNothing) {
  int calls = 0;
  mgr.RegisterMsgHandler<HeartAck>([&](HeartAck&) { ++calls; });
  mgr.ProcessMsg("sAccountFail");
  mgr.ProcessMsg("sNothing 1 2 3");
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(logs.Errors(), 0);
  EXPECT_FALSE(mgr.IsRegistered("sAccountFail"));
}

TEST_F(MsgMgrTest, OneObjectPerTagCarriesTheLastLine) {
  std::vector<std::string> seen;
  std::vector<const TripleAck*> objects;
  mgr.RegisterMsgHandler<TripleAck>([&](TripleAck& a) {
    seen.push_back(std::to_string(a.a) + "/" + std::to_string(a.b) + "/" + a.c);
    objects.push_back(&a);
  });
  mgr.ProcessMsg("sTriple 1 9223372036854775807 x");
  mgr.ProcessMsg("sTriple -2 -3 y 18446744073709551615");
  EXPECT_EQ(seen, (std::vector<std::string>{"1/9223372036854775807/x", "-2/-3/y"}));
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_EQ(objects[0], objects[1]);
  EXPECT_EQ(objects[1]->d, 18446744073709551615u);
}

TEST_F(MsgMgrTest, AFailingLineIsLoggedAndTheNextOneDispatched) {
  TripleAck* object = nullptr;
  std::vector<std::string> first, second;
  mgr.RegisterMsgHandler<TripleAck>([&](TripleAck& a) {
    object = &a;
    if (a.c == "boom") throw std::runtime_error("handler failed");
    first.push_back(a.c);
  });
  mgr.RegisterMsgHandler<TripleAck>([&](TripleAck& a) { second.push_back(a.c); });
  testing::LogCapture lines;  // after the repeat registration's error

  mgr.ProcessMsg("sTriple 1 2 a");
  mgr.ProcessMsg("sTriple 5 6");       // a field missing
  mgr.ProcessMsg("sTriple 7 x b");     // not a number
  mgr.ProcessMsg("sTriple 8 9 boom");  // the first handler fails: the second does not run
  mgr.ProcessMsg("sTriple 3 4 c");

  EXPECT_EQ(first, (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(second, (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(lines.Errors(), 3);
  EXPECT_TRUE(lines.Contains("sTriple 5 6\nfield 3 missing (2 given)"));
  EXPECT_TRUE(lines.Contains("sTriple 7 x b\nfield 2 is not a 64-bit integer"));
  EXPECT_TRUE(lines.Contains("sTriple 8 9 boom\nhandler failed"));
  // What a failing line stored before its error stays.
  mgr.ProcessMsg("sTriple 11 x");
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->a, 11);
  EXPECT_EQ(object->c, "c");
}

TEST_F(MsgMgrTest, ASecondRegistrationJoinsTheFirstChain) {
  std::vector<int> order;
  EXPECT_TRUE(mgr.RegisterMsgHandler<HeartAck>([&](HeartAck&) { order.push_back(1); }));
  EXPECT_TRUE(mgr.RegisterMsgHandler<HeartAck>([&](HeartAck&) { order.push_back(2); }));
  EXPECT_TRUE(logs.Contains("Register Repeat Msg = sHeart"));
  mgr.ProcessMsg("sHeart 1");
  EXPECT_EQ(order, (std::vector<int>{1, 2}));

  EXPECT_TRUE(mgr.UnregisterMsgHandler<HeartAck>());
  EXPECT_FALSE(mgr.UnregisterMsgHandler<HeartAck>());
  mgr.ProcessMsg("sHeart 2");
  EXPECT_EQ(order.size(), 2u);
}

TEST_F(MsgMgrTest, HandlersMayUnregisterTheirOwnTagWhileRunning) {
  int calls = 0;
  mgr.RegisterMsgHandler<HeartAck>([&](HeartAck& a) {
    ++calls;
    mgr.UnregisterMsgHandler<HeartAck>();
    a.parts.clear();  // the object outlives its entry until the dispatch ends
  });
  mgr.ProcessMsg("sHeart 1");
  mgr.ProcessMsg("sHeart 2");
  EXPECT_EQ(calls, 1);
}

struct Member {
  int beats = 0;
  void OnHeartAck(HeartAck&) { ++beats; }
};

TEST_F(MsgMgrTest, MemberHandlers) {
  Member m;
  mgr.RegisterMsgHandler(&m, &Member::OnHeartAck);
  mgr.ProcessMsg("sHeart 3");
  EXPECT_EQ(m.beats, 1);
}

// Payment and login lines carry receipts, keys and signatures: the logs show them masked.
TEST_F(MsgMgrTest, SecretFieldsNeverReachTheLog) {
  mgr.RegisterMsgHandler<TripleAck>([](TripleAck&) {});
  mgr.RegisterMsgHandler<HeartAck>([](HeartAck&) {});
  MsgRedaction::Register("sTriple", {1, 2});
  MsgRedaction::Register("sHeart");
  mgr.ProcessMsg("sTriple 1 1234567 receiptA");
  mgr.ProcessMsg("sTriple x 7654321 receiptB");  // fails: its error log is masked too
  mgr.ProcessMsg("sHeart signature1 signature2");
  const std::string all = logs.All();
  for (const char* secret : {"1234567", "receiptA", "7654321", "receiptB", "signature"}) {
    EXPECT_EQ(all.find(secret), std::string::npos) << secret;
  }
  EXPECT_TRUE(logs.Contains("DispatchMessage msg = sTriple 1 *** ***"));
  EXPECT_TRUE(logs.Contains("sTriple x *** ***\nfield 1 is not a 32-bit integer"));
  EXPECT_TRUE(logs.Contains("DispatchMessage msg = sHeart *** ***"));
}

TEST(MsgRedactionTest, MasksTheRegisteredFields) {
  MsgRedaction::Register("cGooglePayAward");
  MsgRedaction::Register("cRecharge", {1});
  MsgRedaction::Register("cRecharge", {0});
  MsgRedaction::Register("sWeChatPay", {6});
  struct Case {
    std::string line, logged;
  };
  const std::vector<Case> cases = {
      {"cGooglePayAward key data sig -12345", "cGooglePayAward *** *** *** ***"},
      {"cRecharge tx1  receipt 77", "cRecharge ***  *** 77"},
      {"sWeChatPay a b c d e f sign", "sWeChatPay a b c d e f ***"},
      {"sWeChatPay a", "sWeChatPay a"},
      {"  cGooglePayAward k", "  cGooglePayAward ***"},
      {"cLogin 12 name 5", "cLogin 12 name 5"},
      {"cGooglePayAward", "cGooglePayAward"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(MsgRedaction::Redact(c.line), c.logged) << c.line;
  EXPECT_TRUE(MsgRedaction::IsRegistered("cRecharge"));
  MsgRedaction::Clear();
  EXPECT_FALSE(MsgRedaction::IsRegistered("cRecharge"));
}

enum class Kind { a = 0, b = 2 };
class TestReq : public Message::CSNetMsgBaseReq {
 public:
  TestReq() { SetTag("cTest"); }
  std::string Serialize() const override {
    return SerializeFields(std::int64_t{9223372036854775807}, std::string("name"), -5, true,
                           Kind::b, std::uint64_t{18446744073709551615u});
  }
};
class BareReq : public Message::CSNetMsgBaseReq {
 public:
  BareReq() { SetTag("cTeamOver"); }
  std::string Serialize() const override { return SerializeFields(); }
};

TEST(CSNetMsgBaseReqTest, SerializesTheTagAndEachFieldAfterOneBlank) {
  EXPECT_EQ(TestReq().Serialize(), "cTest 9223372036854775807 name -5 1 2 18446744073709551615");
  EXPECT_EQ(BareReq().Serialize(), "cTeamOver");
  EXPECT_EQ(BareReq().GetTag(), "cTeamOver");
}

}  // namespace
}  // namespace varnos
