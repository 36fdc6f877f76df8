/*
 * Feeds text lines to the message dispatcher and checks which handlers run, what outcome is
 * reported and what reaches the log. A line is split at blanks into a tag and fields; the ack type
 * registered for the tag reads the fields in OnDeserialize, then its handlers get that object in
 * the order they were registered. The fixture gives each test a new dispatcher and log capture, so
 * handlers must be registered before the lines that need them. Redaction rules are static state
 * shared between tests and have to be cleared. The last tests check redaction and request
 * serialization without a dispatcher.
 */
#include "net/transport/MsgMgr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/base/Debuger.h"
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
  // Reads the fields in order, counting from 0 where the error texts count from 1: a bad second
  // field stops at LongAt(p, 1) and is reported as "field 2". Fields before it are already stored
  // by then, those after it keep their old values.
  void OnDeserialize(const Parts& p) override {
    a = IntAt(p, 0);
    b = LongAt(p, 1);
    c = TextAt(p, 2);
    // The fourth field is optional. Without it d is not reset: it keeps the value of an earlier
    // line, since the object is reused.
    if (p.size() > 3) d = ULongAt(p, 3);
  }
};

class MsgMgrTest : public ::testing::Test {
 protected:
  // Redaction rules are static and outlive mgr; left in place, they would mask the lines that
  // later tests look for in the log.
  ~MsgMgrTest() override { MsgRedaction::Clear(); }
  testing::LogCapture logs;
  MsgMgr mgr;
};

TEST_F(MsgMgrTest, CutsTheTagAndHandsOverTheFields) {
  std::vector<Parts> hearts, ends;
  mgr.RegisterMsgHandler<HeartAck>([&](HeartAck& a) { hearts.push_back(a.parts); });
  mgr.RegisterMsgHandler<LoadUserEndAck>([&](LoadUserEndAck& a) { ends.push_back(a.parts); });

  // A run of blanks separates like a single one, so "sHeart  5" gives the one field "5" and no
  // empty field before it.
  mgr.ProcessMsg("sHeart  5");
  mgr.ProcessMsg("sLoadUserEnd");
  mgr.ProcessMsg("   sHeart 7   8 ");
  mgr.ProcessMsg("sLoadUserEnd    ");
  mgr.ProcessMsg("     ");
  mgr.ProcessMsg("");
  // The whole tag has to match: "sHeartX" begins with a registered tag, yet must not reach its
  // handlers, so hearts stays at two entries.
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

// The outcome of each line, as the state log shows it, comes before its handlers run.
TEST_F(MsgMgrTest, EveryLineReportsWhatTheDispatcherDidBeforeItsHandlersRun) {
  using Result = MsgMgr::Result;
  std::vector<std::string> events;
  mgr.lineOutcome.Add([&](const MsgMgr::Outcome& o) {
    events.push_back(std::to_string(static_cast<int>(o.result)) + ":" + std::string(o.tag));
  });
  mgr.RegisterMsgHandler<HeartAck>([&](HeartAck&) { events.push_back("heart handled"); });
  mgr.RegisterMsgHandler<TripleAck>([&](TripleAck& a) {
    // Failing here adds no "triple handled" event. The fields were parsed already, so the result
    // stays Dispatched, unlike "sTriple 5 6", which stops at the missing third field as Malformed.
    if (a.c == "boom") throw std::runtime_error("handler failed");
    events.push_back("triple handled");
  });
  struct Case {
    std::string line;
    Result result;
    std::string tag;
    std::vector<std::string> events;
  };
  auto code = [](Result r) { return std::to_string(static_cast<int>(r)); };
  const Case cases[] = {
      {"sHeart 5",
       Result::Dispatched,
       "sHeart",
       {code(Result::Dispatched) + ":sHeart", "heart handled"}},
      {"   sHeart 7",
       Result::Dispatched,
       "sHeart",
       {code(Result::Dispatched) + ":sHeart", "heart handled"}},
      {"", Result::NoTag, "", {code(Result::NoTag) + ":"}},
      {"    ", Result::NoTag, "", {code(Result::NoTag) + ":"}},
      {"sNothing 1 2", Result::UnknownTag, "sNothing", {code(Result::UnknownTag) + ":sNothing"}},
      {"sTriple 5 6", Result::Malformed, "sTriple", {code(Result::Malformed) + ":sTriple"}},
      {"sTriple 1 x c", Result::Malformed, "sTriple", {code(Result::Malformed) + ":sTriple"}},
      // Parsed and handed over: the handler's own failure is its error line.
      {"sTriple 8 9 boom", Result::Dispatched, "sTriple", {code(Result::Dispatched) + ":sTriple"}},
      {"sTriple 1 2 c",
       Result::Dispatched,
       "sTriple",
       {code(Result::Dispatched) + ":sTriple", "triple handled"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // One dispatcher serves all the cases, so the events of the previous line have to go before
    // the next comparison.
    events.clear();
    MsgMgr::Outcome outcome = mgr.ProcessMsg(c.line);
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_EQ(outcome.tag, c.tag);
    EXPECT_EQ(events, c.events);
  }
}

// Counts the places where text occurs. The search goes on one byte after each hit, so overlapping
// hits count too: "aa" is found twice in "aaa".
int Count(const std::string& all, const std::string& text) {
  int n = 0;
  for (std::size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++n;
  return n;
}

TEST_F(MsgMgrTest, EachUnknownTagIsLoggedOncePerConnectionAndEscaped) {
  mgr.RegisterMsgHandler<HeartAck>([](HeartAck&) {});
  mgr.ProcessMsg("sLoadPartner 1");
  mgr.ProcessMsg("sLoadPartner 2");
  mgr.ProcessMsg("  sLoadItem");
  mgr.ProcessMsg("sHeart 1");
  // A tag that would print as two lines and paint the terminal shows its bytes escaped.
  mgr.ProcessMsg(std::string("sEvil\n[state]\x1b[31m\\\xff 1"));
  const std::string unknown = "no handler for the tag ";
  EXPECT_EQ(Count(logs.All(), unknown), 3) << logs.All();
  EXPECT_EQ(Count(logs.All(), unknown + "\"sLoadPartner\""), 1);
  EXPECT_TRUE(logs.Contains(unknown + "\"sLoadItem\""));
  // A line break does not end the tag, so what follows it up to the blank still belongs to the
  // tag. The backslash is escaped as well, as \x5c, so that a real one can't be read as the start
  // of an escape.
  EXPECT_TRUE(logs.Contains(unknown + "\"sEvil\\x0a[state]\\x1b[31m\\x5c\\xff\"")) << logs.All();
  EXPECT_EQ(logs.Errors(), 0);

  // A new connection logs them again, once.
  mgr.ForgetUnknownTags();
  mgr.ProcessMsg("sLoadPartner 3");
  mgr.ProcessMsg("sLoadPartner 4");
  EXPECT_EQ(Count(logs.All(), unknown + "\"sLoadPartner\""), 2);

  // A server that sends ever new tags is remembered only so far.
  mgr.ForgetUnknownTags();
  testing::LogCapture flood;
  for (std::size_t i = 0; i < MsgMgr::kMaxUnknownTags * 2; ++i)
    mgr.ProcessMsg("sFlood" + std::to_string(i));
  // Of twice as many tags as are remembered, the first half is logged one by one; the second half
  // yields a single closing message.
  EXPECT_EQ(Count(flood.All(), unknown), static_cast<int>(MsgMgr::kMaxUnknownTags));
  EXPECT_EQ(Count(flood.All(), "no more are logged"), 1);
}

TEST(MsgMgrPrintableTest, EscapesEveryUnprintableByteAndCutsLongText) {
  // The text with a zero byte is given its length, 5, because a string built from the bare literal
  // would end at that byte. Exactly kMaxShownBytes bytes are shown in full; one more is cut and
  // marked with "...".
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"sLoadUserEnd", "sLoadUserEnd"},
      {"a\nb\r", "a\\x0ab\\x0d"},
      {std::string("\0\x1f\x7f\x80\xff", 5), "\\x00\\x1f\\x7f\\x80\\xff"},
      {"back\\slash", "back\\x5cslash"},
      {std::string(MsgMgr::kMaxShownBytes, 'x'), std::string(MsgMgr::kMaxShownBytes, 'x')},
      {std::string(MsgMgr::kMaxShownBytes + 1, 'x'),
       std::string(MsgMgr::kMaxShownBytes, 'x') + "..."},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(MsgMgr::Printable(text), shown) << text;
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
  // "sTriple 11 x" stored 11 in a and failed at the second field, so c still holds the text of
  // "sTriple 3 4 c".
  EXPECT_EQ(object->a, 11);
  EXPECT_EQ(object->c, "c");
}

TEST_F(MsgMgrTest, ASecondRegistrationJoinsTheFirstChain) {
  std::vector<int> order;
  // Tokens are nonzero and differ per registration, even for the same tag, so one handler can be
  // removed without touching its neighbour.
  auto first = mgr.RegisterMsgHandler<HeartAck>([&](HeartAck&) { order.push_back(1); });
  auto second = mgr.RegisterMsgHandler<HeartAck>([&](HeartAck&) { order.push_back(2); });
  EXPECT_TRUE(first);
  EXPECT_TRUE(second);
  EXPECT_NE(first, second);
  EXPECT_TRUE(logs.Contains("Register Repeat Msg = sHeart"));
  mgr.ProcessMsg("sHeart 1");
  EXPECT_EQ(order, (std::vector<int>{1, 2}));

  // One handler goes; the other stays with the tag's entry.
  EXPECT_TRUE(mgr.UnregisterMsgHandler(first));
  EXPECT_FALSE(mgr.UnregisterMsgHandler(first));
  mgr.ProcessMsg("sHeart 2");
  EXPECT_EQ(order, (std::vector<int>{1, 2, 2}));
  EXPECT_TRUE(mgr.IsRegistered("sHeart"));

  // With its last handler the entry goes, so registering again is no repeat.
  EXPECT_TRUE(mgr.UnregisterMsgHandler(second));
  EXPECT_FALSE(mgr.IsRegistered("sHeart"));
  mgr.ProcessMsg("sHeart 3");
  EXPECT_EQ(order.size(), 3u);
  testing::LogCapture again;
  mgr.RegisterMsgHandler<HeartAck>([&](HeartAck&) { order.push_back(3); });
  EXPECT_EQ(again.Errors(), 0);
  mgr.ProcessMsg("sHeart 4");
  EXPECT_EQ(order, (std::vector<int>{1, 2, 2, 3}));
  // Since the tokens handed out are nonzero, 0 can stand for "no handler yet", as in the next
  // test.
  EXPECT_FALSE(mgr.UnregisterMsgHandler(0));
  EXPECT_FALSE(mgr.UnregisterMsgHandler(first + second + 1000));
}

TEST_F(MsgMgrTest, HandlersMayUnregisterTheirOwnTagWhileRunning) {
  int calls = 0;
  // Declared first and captured by reference, so the handler sees the value assigned after
  // registration. A copy taken by the lambda would still be 0, the handler would stay registered
  // and the second line would raise calls to 2.
  MsgMgr::HandlerToken token = 0;
  token = mgr.RegisterMsgHandler<HeartAck>([&](HeartAck& a) {
    ++calls;
    mgr.UnregisterMsgHandler(token);  // the tag's last handler: its entry goes
    a.parts.clear();                  // the object outlives its entry until the dispatch ends
  });
  mgr.ProcessMsg("sHeart 1");
  mgr.ProcessMsg("sHeart 2");
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(mgr.IsRegistered("sHeart"));
}

// A plain owner gives the dispatcher no sign of its end, so its handler has to be unregistered by
// token before the owner goes.
struct Member {
  int beats = 0;
  void OnHeartAck(HeartAck&) { ++beats; }
};
// An owner whose handle tells when it is gone, as engine objects do.
struct WeakMember : engine::Weakable {
  int* beats = nullptr;
  void OnHeartAck(HeartAck&) { ++*beats; }
};

TEST_F(MsgMgrTest, MemberHandlers) {
  Member m;
  auto token = mgr.RegisterMsgHandler(&m, &Member::OnHeartAck);
  mgr.ProcessMsg("sHeart 3");
  EXPECT_EQ(m.beats, 1);
  EXPECT_TRUE(mgr.UnregisterMsgHandler(token));
  mgr.ProcessMsg("sHeart 4");
  EXPECT_EQ(m.beats, 1);
}

TEST_F(MsgMgrTest, AHandlerOfADestroyedOwnerIsSkipped) {
  int gone = 0, kept = 0;
  auto owner = std::make_unique<WeakMember>();
  owner->beats = &gone;
  WeakMember stays;
  stays.beats = &kept;
  mgr.RegisterMsgHandler(owner.get(), &WeakMember::OnHeartAck);
  mgr.RegisterMsgHandler(&stays, &WeakMember::OnHeartAck);
  mgr.ProcessMsg("sHeart 1");
  owner.reset();
  mgr.ProcessMsg("sHeart 2");  // no call into the freed owner
  EXPECT_EQ(gone, 1);
  // A dead owner's handler does not end the chain: on the second line the first handler is skipped
  // and the one behind it still runs.
  EXPECT_EQ(kept, 2);
  EXPECT_EQ(logs.Errors(), 1);  // the repeat registration only
}

// Payment and login lines carry receipts, keys and signatures: the logs show them masked.
TEST_F(MsgMgrTest, SecretFieldsNeverReachTheLog) {
  mgr.RegisterMsgHandler<TripleAck>([](TripleAck&) {});
  mgr.RegisterMsgHandler<HeartAck>([](HeartAck&) {});
  // Positions count from 0, so {1, 2} masks the second and third field and leaves the first
  // readable. Without a list, as for sHeart, each field is masked.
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

// With the incoming layer off a line is dispatched without being masked or logged; errors are
// still logged, masked.
TEST_F(MsgMgrTest, LinesAreLoggedOnlyWhileTheIncomingLayerIsOn) {
  std::vector<std::string> seen;
  mgr.RegisterMsgHandler<TripleAck>([&](TripleAck& a) { seen.push_back(a.c); });
  MsgRedaction::Register("sTriple", {2});
  Debuger::SetDebugerMask(Debuger::kDefaultMask & ~(1 << 3));
  mgr.ProcessMsg("sTriple 1 2 secretA");
  mgr.ProcessMsg("sTriple x 2 secretB");
  // The mask is static state that the fixture doesn't reset; left like this it would silence
  // dispatch lines in later tests.
  Debuger::SetDebugerMask(Debuger::kDefaultMask);
  EXPECT_EQ(seen, std::vector<std::string>{"secretA"});
  EXPECT_FALSE(logs.Contains("DispatchMessage")) << logs.All();
  EXPECT_TRUE(logs.Contains("sTriple x 2 ***\nfield 1 is not a 32-bit integer")) << logs.All();

  mgr.ProcessMsg("sTriple 3 4 secretC");
  EXPECT_TRUE(logs.Contains("DispatchMessage msg = sTriple 3 4 ***"));
}

TEST(MsgRedactionTest, MasksTheRegisteredFields) {
  MsgRedaction::Register("cGooglePayAward");
  MsgRedaction::Register("cRecharge", {1});
  // A second registration adds to the first: with {1} and then {0}, "cRecharge tx1  receipt 77"
  // hides both leading fields and shows 77. Blanks are kept as they stand, and a position the line
  // does not reach, such as 6 in "sWeChatPay a", masks nothing.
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

// b is 2 rather than 1, so the output shows that an enum is sent as its value and not as its
// position.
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
