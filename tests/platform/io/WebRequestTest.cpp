/*
 * Runs WebRequest against HTTP servers on the loopback interface, so that a test sees both what
 * the caller gets back and what reached the server. A test sets a reply for a path, sends a
 * request and then steps a World frame by frame until the request is done, since completion
 * callbacks are delivered inside a frame. Replies have to be set before Send, as the transfer runs
 * on between frames. Network reachability is a static setting of Application shared by the whole
 * process, so the fixture resets it around its tests.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

#include "platform/base/Application.h"
#include "platform/io/WebRequest.h"
#include "tests/support/base/RunUntil.h"
#include "tests/support/io/LoopbackHttpServer.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::LoopbackHttpServer;
using testing::RunUntil;
using testing::World;

class WebRequestTest : public ::testing::Test {
 protected:
  // The setting outlives a single test, so a value left by an earlier one would otherwise decide
  // whether requests here are sent at all.
  void SetUp() override {
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  // Undoes the NotReachable of the no-network test even when a failed ASSERT leaves the test body
  // early.
  void TearDown() override {
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  // Steps frames until the request ends and passes on the result of RunUntil. Callers wrap it in
  // ASSERT_TRUE, so a request that does not end stops the test before the later checks read an
  // unfinished reply.
  bool Finish(const std::shared_ptr<WebRequest>& r) {
    return RunUntil([&] { return r->isDone(); }, [&] { world.Step(); });
  }

  // Declared before the server and therefore destroyed after it.
  World world;
  LoopbackHttpServer server;
};

TEST_F(WebRequestTest, GetDeliversBytesAndCallsBackOnceInsideAFrame) {
  // The explicit length of 7 keeps the zero byte and the "b" behind it; built from the bare
  // literal, the string would end after "a,1,2" and the test could not show that bytes() is
  // binary.
  server.SetReply("/VersionNum.txt", {200, std::string("a,1,2\0b", 7)});
  auto r = WebRequest::Get(server.Url("VersionNum.txt?version=0.25"));
  int calls = 0;
  bool doneInCallback = false;
  // Starts as Idle, so the later check for Poll also fails if the callback did not run.
  FramePhase phase = FramePhase::Idle;
  r->SetOnComplete([&](WebRequest& done) {
    ++calls;
    doneInCallback = done.isDone();
    phase = world.runtime.phase();
  });
  r->Send();
  // Send returns without waiting for the reply.
  EXPECT_FALSE(r->isDone());
  // The transfer goes on between frames: the server has the request before any frame ran.
  ASSERT_TRUE(RunUntil([&] { return server.requests().size() == 1; }, [] {}));
  // The request has arrived by now, but no frame has run, so the callback must still be waiting.
  EXPECT_EQ(calls, 0);
  ASSERT_TRUE(Finish(r));
  // Extra frames after completion would reveal a second callback.
  world.Steps(3);

  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(doneInCallback);
  EXPECT_EQ(phase, FramePhase::Poll);
  EXPECT_EQ(r->error(), "");
  EXPECT_EQ(r->responseCode(), 200);
  EXPECT_EQ(r->bytes(), std::string("a,1,2\0b", 7));
  EXPECT_FLOAT_EQ(r->progress(), 1.f);
  auto got = server.requests();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].method, "GET");
  // The reply was set under the bare path: the server matches and records the path without the
  // query, and the query without its "?".
  EXPECT_EQ(got[0].path, "/VersionNum.txt");
  EXPECT_EQ(got[0].query, "version=0.25");
}

// Fields are an ordered list of pairs, not a map, so "account" has to arrive twice and in its two
// places. The password holds the separators of the encoding itself: sent unescaped, "p&s=s w%rd"
// would split into the value "p" and a new field "s".
TEST_F(WebRequestTest, UrlencodedPostKeepsFieldOrderAndRepeatedNames) {
  server.SetReply("/varnos_register.php", {200, "1|7"});
  WebForm form;
  form.AddField("account", "");
  form.AddField("password", "p&s=s w%rd");
  form.AddField("account", "second");
  form.AddField("name", "\xE5\x90\x8D\xE5\xAD\x97");  // UTF-8
  form.AddField("paltform", "1");
  auto r = WebRequest::Post(server.Url("varnos_register.php"), form);
  r->Send();
  ASSERT_TRUE(Finish(r));

  EXPECT_EQ(r->error(), "");
  EXPECT_EQ(r->text(), "1|7");
  auto got = server.requests();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].method, "POST");
  // The form has no binary field, which is what keeps it urlencoded.
  EXPECT_FALSE(got[0].multipart);
  EXPECT_TRUE(got[0].contentType.starts_with("application/x-www-form-urlencoded"));
  std::vector<std::pair<std::string, std::string>> expected = {{"account", ""},
                                                               {"password", "p&s=s w%rd"},
                                                               {"account", "second"},
                                                               {"name", "\xE5\x90\x8D\xE5\xAD\x97"},
                                                               {"paltform", "1"}};
  EXPECT_EQ(got[0].fields, expected);

  // A path ending in "?" is posted like any other.
  server.SetReply("/get_version.php", {200, "1000,127.0.0.1/,0,x"});
  WebForm version;
  version.AddField("version", "1");
  auto v = WebRequest::Post(server.Url("get_version.php?"), version);
  v->Send();
  ASSERT_TRUE(Finish(v));
  EXPECT_EQ(v->text(), "1000,127.0.0.1/,0,x");
  // The server's list keeps growing through the test, so the second post is entry 1.
  ASSERT_EQ(server.requests().size(), 2u);
  EXPECT_EQ(server.requests()[1].path, "/get_version.php");
  EXPECT_EQ(server.requests()[1].fields,
            (std::vector<std::pair<std::string, std::string>>{{"version", "1"}}));
}

// A form post may carry a password: a redirect to a plain http address (here another loopback
// server) is not followed, whatever the status, and the post fails naming it. A download still
// follows its redirects.
TEST_F(WebRequestTest, AFormPostFollowsNoRedirectToPlainHttp) {
  // Answers any path with "taken" and records what it receives, so a redirect that was followed
  // would show up both in the reply and in its request list.
  LoopbackHttpServer elsewhere;
  elsewhere.SetDefaultReply({200, "taken"});
  const std::string target = elsewhere.Url("took");
  // HTTP clients treat these differently: after 301 to 303 a POST is often repeated as a GET,
  // while 307 and 308 send the same method and body again. The refusal has to cover both kinds.
  for (int status : {301, 302, 303, 307, 308}) {
    SCOPED_TRACE(status);
    LoopbackHttpServer::Reply redirect{status, "moved"};
    redirect.headers = {{"Location", target}};
    server.QueueReply("/varnos_register.php", redirect);
    WebForm form;
    form.AddField("account", "player");
    form.AddField("password", "secret");
    auto r = WebRequest::Post(server.Url("varnos_register.php"), form);
    r->Send();
    ASSERT_TRUE(Finish(r));
    EXPECT_EQ(r->error(), "refused to send the form on to " + target + ": not https");
    // The status of the redirect stays readable although the request ended in an error.
    EXPECT_EQ(r->responseCode(), status);
  }
  // Five statuses with one post each; a higher count would mean that a refused post was tried
  // again.
  EXPECT_EQ(server.CountRequests("/varnos_register.php"), 5u);
  EXPECT_TRUE(elsewhere.requests().empty());

  // Has to come after the check that the other server is untouched, because this download does
  // reach it.
  LoopbackHttpServer::Reply redirect{307, "moved"};
  redirect.headers = {{"Location", target}};
  server.QueueReply("/VersionNum.txt", redirect);
  auto get = WebRequest::Get(server.Url("VersionNum.txt"));
  get->Send();
  ASSERT_TRUE(Finish(get));
  EXPECT_EQ(get->error(), "");
  EXPECT_EQ(get->text(), "taken");
}

// Basic credentials go only where a password may: never to a plain http host elsewhere, and a
// request carrying them follows no redirect to plain http.
TEST_F(WebRequestTest, CredentialsGoOnlyWhereAPasswordMay) {
  // The .invalid domain is reserved and does not resolve, so an error arises either way; the
  // prefix checked below tells the refusal from a failed lookup.
  auto far = WebRequest::Get("http://example.invalid/Record/p.md5");
  far->SetBasicAuth("player", "secret");
  far->Send();
  ASSERT_TRUE(Finish(far));
  EXPECT_TRUE(far->error().starts_with("refused to send credentials")) << far->error();

  LoopbackHttpServer elsewhere;
  LoopbackHttpServer::Reply redirect{302, "moved"};
  redirect.headers = {{"Location", elsewhere.Url("took")}};
  server.QueueReply("/Record/p.md5", redirect);
  // The first hop is plain http to loopback and goes out with its credentials, since it is the
  // queued 302 that leads to the error. Only the second hop is refused.
  auto moved = WebRequest::Get(server.Url("Record/p.md5"));
  moved->SetBasicAuth("player", "secret");
  moved->Send();
  ASSERT_TRUE(Finish(moved));
  EXPECT_EQ(moved->error(),
            "refused to send the credentials on to " + elsewhere.Url("took") + ": not https");
  EXPECT_TRUE(elsewhere.requests().empty());
}

// One binary field turns the whole post into multipart, text fields included. The server records
// text and binary parts in separate lists, so order is checked within each list, not between the
// two.
TEST_F(WebRequestTest, BinaryFieldsMakeAMultipartPostInOrder) {
  server.SetReply("/setRecord.php", {200, "success"});
  // Holds a zero byte, a byte above 127 and a line break followed by dashes, which is how a
  // multipart delimiter begins. The part must come through unchanged all the same.
  std::string package("\x00\x01\xFFrecord\r\n--x", 13);
  WebForm form;
  form.AddField("account", "hero");
  form.AddBinaryData("record", package);
  form.AddField("account", "again");
  form.AddBinaryData("log", "text log", "log.txt", "text/plain");
  auto r = WebRequest::Post(server.Url("setRecord.php"), form);
  r->Send();
  ASSERT_TRUE(Finish(r));

  EXPECT_EQ(r->error(), "");
  auto got = server.requests();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_TRUE(got[0].multipart);
  std::vector<std::pair<std::string, std::string>> text = {{"account", "hero"},
                                                           {"account", "again"}};
  EXPECT_EQ(got[0].fields, text);
  ASSERT_EQ(got[0].binaryFields.size(), 2u);
  EXPECT_EQ(got[0].binaryFields[0].name, "record");
  EXPECT_EQ(got[0].binaryFields[0].bytes, package);
  // The file name and content type used when AddBinaryData gets only a name and bytes.
  EXPECT_EQ(got[0].binaryFields[0].fileName, "file.dat");
  EXPECT_EQ(got[0].binaryFields[0].contentType, "application/octet-stream");
  EXPECT_EQ(got[0].binaryFields[1].name, "log");
  EXPECT_EQ(got[0].binaryFields[1].bytes, "text log");
  EXPECT_EQ(got[0].binaryFields[1].fileName, "log.txt");
}

TEST_F(WebRequestTest, HttpStatusFromFourHundredIsAnErrorWithItsStatus) {
  struct Case {
    int status;
    const char* error;
  };
  // 399 is the last status below the limit and gives no error; 404 and 500 give the number with
  // its reason phrase. A 204 reply has no body by definition, so its text is not compared.
  for (Case c : {Case{404, "404 Not Found"}, Case{500, "500 Internal Server Error"}, Case{399, ""},
                 Case{204, ""}}) {
    SCOPED_TRACE(c.status);
    server.SetReply("/x", {c.status, c.status == 204 ? "" : "body"});
    auto r = WebRequest::Get(server.Url("x"));
    r->Send();
    ASSERT_TRUE(Finish(r));
    EXPECT_EQ(r->responseCode(), c.status);
    EXPECT_EQ(r->error(), c.error);
    if (c.status != 204) {
      // The body is delivered for error statuses too.
      EXPECT_EQ(r->text(), "body");
    }
  }
}

TEST_F(WebRequestTest, TimeOutEndsAnUnansweredRequestWhileFramesGoOn) {
  LoopbackHttpServer::Reply never;
  never.neverAnswer = true;
  server.SetReply("/getRecord.php", never);
  auto r = WebRequest::Post(server.Url("getRecord.php"), WebForm{});
  r->SetTimeout(0.2);
  bool called = false;
  r->SetOnComplete([&](WebRequest&) { called = true; });
  auto start = std::chrono::steady_clock::now();
  r->Send();
  int frames = 0;
  ASSERT_TRUE(RunUntil([&] { return r->isDone(); },
                       [&] {
                         world.Step();
                         ++frames;
                       }));
  // A request can be done before its callback has run, as in the no-network test, so one more
  // frame is allowed for it.
  world.Step();
  // The bound lies below the 0.2 s timeout to leave room for timer inaccuracy, yet rules out a
  // request that failed at once.
  EXPECT_GE(std::chrono::steady_clock::now() - start, 150ms);
  EXPECT_GT(frames, 10);  // the main thread never waited for the reply
  EXPECT_TRUE(called);
  EXPECT_NE(r->error(), "");
  // No status line ever arrived, so the code stays 0.
  EXPECT_EQ(r->responseCode(), 0);
  EXPECT_EQ(server.CountRequests("/getRecord.php"), 1u);
}

TEST_F(WebRequestTest, FailuresWithoutAReply) {
  // Nothing listens on the port of a stopped server.
  LoopbackHttpServer closed;
  // The address is taken while the server still runs, then the server is stopped so that the
  // connection is refused.
  std::string refused = closed.Url("x");
  closed.Stop();
  // A refused connection, two schemes other than http and a string that is no URL all end the same
  // way: done, with an error and no bytes, and without an exception from Get or Send.
  for (std::string url : {refused, std::string("file:///etc/passwd"),
                          std::string("ftp://127.0.0.1/"), std::string("not a url")}) {
    SCOPED_TRACE(url);
    auto r = WebRequest::Get(url);
    r->Send();
    ASSERT_TRUE(Finish(r));
    EXPECT_NE(r->error(), "");
    EXPECT_EQ(r->bytes(), "");
  }
}

TEST_F(WebRequestTest, NoNetworkFailsAtOnceAndCallsBackInTheNextFrame) {
  Application::SetInternetReachability(NetworkReachability::NotReachable);
  auto r = WebRequest::Get(server.Url("x"));
  int calls = 0;
  r->SetOnComplete([&](WebRequest&) { ++calls; });
  r->Send();
  // Send itself finishes the request here, yet the callback waits for the next frame, so a
  // caller's code is not entered from within its own call to Send.
  EXPECT_TRUE(r->isDone());
  EXPECT_NE(r->error(), "");
  EXPECT_EQ(calls, 0);
  world.Step();
  EXPECT_EQ(calls, 1);
  world.Steps(2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(server.requests().size(), 0u);
}

TEST_F(WebRequestTest, AbortEndsWithoutTheCallback) {
  LoopbackHttpServer::Reply never;
  never.neverAnswer = true;
  server.SetReply("/slow", never);
  auto r = WebRequest::Get(server.Url("slow"));
  bool called = false;
  r->SetOnComplete([&](WebRequest&) { called = true; });
  r->Send();
  // Waits until the server holds the request, so that Abort hits a transfer in flight and not one
  // that has yet to start.
  ASSERT_TRUE(RunUntil([&] { return server.CountRequests("/slow") == 1; }, [&] { world.Step(); }));
  r->Abort();
  world.Steps(3);
  EXPECT_TRUE(r->isDone());
  EXPECT_EQ(r->error(), "aborted");
  EXPECT_FALSE(called);
}

TEST_F(WebRequestTest, AFailingCallbackIsLoggedAndOthersStillRun) {
  server.SetReply("/a", {200, "a"});
  auto first = WebRequest::Get(server.Url("a"));
  auto second = WebRequest::Get(server.Url("a"));
  // The exception must not leave the frame that delivers the callback: its text goes to the error
  // log, and the second request still gets its own callback.
  first->SetOnComplete([](WebRequest&) { throw std::runtime_error("cannot parse the reply"); });
  bool secondCalled = false;
  second->SetOnComplete([&](WebRequest&) { secondCalled = true; });
  first->Send();
  second->Send();
  ASSERT_TRUE(RunUntil([&] { return first->isDone() && second->isDone(); }, [&] { world.Step(); }));
  world.Step();
  EXPECT_TRUE(secondCalled);
  ASSERT_EQ(world.errors.size(), 1u);
  EXPECT_NE(world.errors[0].find("cannot parse the reply"), std::string::npos);
}

// Uses no fixture because the test itself decides when the World ends. The request and the flag
// its callback writes to are declared outside the inner scope, so both outlive that World and can
// be checked afterwards.
TEST(WebRequestRuntimeTest, RequestsInFlightEndWithTheirRuntime) {
  LoopbackHttpServer server;
  LoopbackHttpServer::Reply never;
  never.neverAnswer = true;
  server.SetReply("/slow", never);
  std::shared_ptr<WebRequest> r;
  bool called = false;
  {
    World world;
    r = WebRequest::Get(server.Url("slow"));
    r->SetOnComplete([&](WebRequest&) { called = true; });
    r->Send();
    world.Steps(3);
  }
  // Destroying the World ended the request without a reply and without the callback.
  EXPECT_TRUE(r->isDone());
  EXPECT_FALSE(called);
  // The next runtime runs requests again.
  World world;
  server.SetReply("/fast", {200, "ok"});
  auto next = WebRequest::Get(server.Url("fast"));
  next->Send();
  ASSERT_TRUE(RunUntil([&] { return next->isDone(); }, [&] { world.Step(); }));
  EXPECT_EQ(next->text(), "ok");
}

}  // namespace
}  // namespace engine
