/*
 * Checks how the web loader posts forms to a loopback server and reports back: field order,
 * retries, time-outs, failures without a request, and callbacks that throw or post again. A test
 * sets the server's reply, calls DownLoad and steps frames on a manual clock until its callback
 * has recorded a result. The loader keeps its requests by path, so one path can have one request
 * in flight, and the path is free again by the time the callback runs.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "WebTestSupport.h"
#include "platform/io/WebRequest.h"
#include "platform/objects/Runtime.h"
#include "platform/objects/Time.h"
#include "tests/support/base/StorageFixtures.h"

namespace varnos::testing {
namespace {

using Fields = OrderedMap<std::string, std::string>;
using Reply = engine::testing::LoopbackHttpServer::Reply;

// Holds copies of what a callback saw, so a test keeps no pointer to the request after the
// callback returns.
struct Result {
  WWWFormResult result = WWWFormResult::fail;
  bool hadRequest = false;
  std::string text;
  std::string error;
};

// The callback keeps a reference to the vector, which must outlive the request. A null request, as
// when nothing was sent, is recorded as hadRequest false with empty texts.
WebLoaderInfo::CallBack Record(std::vector<Result>& into) {
  return [&into](WWWFormResult r, engine::WebRequest* www) {
    into.push_back({r, www != nullptr, www ? std::string(www->text()) : std::string(),
                    www ? www->error() : std::string()});
  };
}

class WebLoaderTest : public ::testing::Test {
 protected:
  WebWorld w;
};

TEST_F(WebLoaderTest, PostsTheAccountFirstThenTheFieldsThatHaveAValue) {
  w.server.SetReply("/varnos_register.php", {200, "1234|1,s1,127.0.0.1,9000,1"});
  std::vector<Result> done;
  engine::FramePhase phase = engine::FramePhase::Idle;
  // The empty islogin must be left out of the form, and the space and ampersand in the password
  // must survive the encoding.
  Fields fields{
      {"account", "typed-name"}, {"password", "p w&d"}, {"islogin", ""}, {"version", "107"}};
  w.web->DownLoad("varnos_register.php", fields, [&](WWWFormResult r, engine::WebRequest* www) {
    phase = w.world.runtime.phase();
    Record(done)(r, www);
  });
  // The entry can be found by its path while the request runs and is gone after delivery.
  EXPECT_NE(w.web->FindWebLoaderInfo("varnos_register.php"), nullptr);
  ASSERT_TRUE(w.RunUntil([&] { return !done.empty(); }));
  // Extra frames would show a second delivery of the same reply.
  w.world.Steps(3);
  // Delivered in the frame the reply came in, not in the next frame's update.
  EXPECT_EQ(phase, engine::FramePhase::Poll);

  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0].result, WWWFormResult::success);
  EXPECT_EQ(done[0].text, "1234|1,s1,127.0.0.1,9000,1");
  EXPECT_EQ(w.web->FindWebLoaderInfo("varnos_register.php"), nullptr);
  auto requests = w.server.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  using Pair = std::pair<std::string, std::string>;
  // The loader puts its own account in front, and the caller's field of the same name follows
  // without replacing it.
  EXPECT_EQ(requests[0].fields, (std::vector<Pair>{{"account", "player-1"},
                                                   {"account", "typed-name"},
                                                   {"password", "p w&d"},
                                                   {"version", "107"}}));
}

TEST_F(WebLoaderTest, WithoutNetworkItFailsAtOnceWithoutARequest) {
  // This setting is static; the destructor of WebWorld puts it back for the tests that follow.
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  std::vector<Result> done;
  w.web->DownLoad("varnos_serverlist.php", {}, Record(done));
  ASSERT_EQ(done.size(), 1u);  // inside DownLoad
  EXPECT_EQ(done[0].result, WWWFormResult::fail);
  EXPECT_FALSE(done[0].hadRequest);
  EXPECT_EQ(w.web->inFlight(), 0u);
}

// Without a base address a path alone is no address: nothing is requested, and one line says why.
TEST_F(WebLoaderTest, WithoutAWebServerItFailsAtOnceAndSaysSoOnce) {
  engine::testing::LogCapture log;
  MainGame::SetWwwIp("");
  std::vector<Result> done;
  w.web->DownLoad("get_version.php?", {}, Record(done));
  w.web->DownLoad("varnos_register.php", {}, Record(done));
  w.world.Steps(3);
  ASSERT_EQ(done.size(), 2u);
  EXPECT_EQ(done[0].result, WWWFormResult::fail);
  EXPECT_FALSE(done[0].hadRequest);
  EXPECT_EQ(w.web->inFlight(), 0u);
  int said = 0;
  // Each matching record adds one, so two failed posts must still give a count of 1.
  for (const auto& r : log.records())
    said += r.message.find("no web server was given") != std::string::npos;
  EXPECT_EQ(said, 1);
  EXPECT_TRUE(w.server.requests().empty());
}

TEST_F(WebLoaderTest, ASecondPostToAPathInFlightIsDropped) {
  w.server.SetReply("/varnos_serverlist.php", {200, "0|0"});
  std::vector<Result> first, second;
  w.web->DownLoad("varnos_serverlist.php", {}, Record(first));
  w.web->DownLoad("varnos_serverlist.php", {}, Record(second));
  ASSERT_TRUE(w.RunUntil([&] { return !first.empty(); }));
  w.world.Steps(3);
  EXPECT_EQ(first.size(), 1u);
  // The dropped post gets no callback at all, not even a failure, so a caller must not wait for
  // one.
  EXPECT_TRUE(second.empty());
  EXPECT_EQ(w.server.CountRequests("/varnos_serverlist.php"), 1u);
}

TEST_F(WebLoaderTest, AServerThatNeverAnswersFailsAfterThreeTriesOf90Seconds) {
  Reply hang;
  hang.neverAnswer = true;
  w.server.SetReply("/varnos_serverlist.php", hang);
  std::vector<Result> done;
  w.web->DownLoad("varnos_serverlist.php", {}, Record(done));
  // Each pass waits until its own try has reached the server before moving the clock. Otherwise
  // the 90 seconds could start before the request does.
  for (std::size_t tries = 1; tries <= 3; ++tries) {
    // Frames of no time while the request travels, so that a slow machine moves no try's clock.
    ASSERT_TRUE(engine::testing::RunUntil(
        [&] { return w.server.CountRequests("/varnos_serverlist.php") == tries; },
        [&] { w.world.Step(0.0); }));
    // 89 s must not end the try; the next second makes it 90 and does. Three tries take 3 * 90 =
    // 270 s, the least the clock may show at the end.
    w.world.Step(89.0);
    EXPECT_TRUE(done.empty()) << tries;
    w.world.Step(1.0);
  }
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0].result, WWWFormResult::fail);
  EXPECT_TRUE(done[0].hadRequest);  // the last try's
  EXPECT_GE(engine::Time::realtimeSinceStartup(), 270.f);
  EXPECT_EQ(w.server.CountRequests("/varnos_serverlist.php"), 3u);
}

TEST_F(WebLoaderTest, AnErrorIsRetriedAndTheThirdEndsTheRequest) {
  w.server.SetReply("/get_version.php", {500, "broken"});
  std::vector<Result> done;
  w.web->DownLoad("get_version.php?", {}, Record(done));
  ASSERT_TRUE(w.RunUntil([&] { return !done.empty(); }));
  EXPECT_EQ(done[0].result, WWWFormResult::fail);
  EXPECT_NE(done[0].error.find("500"), std::string::npos);
  // Three requests in all: the first try and two more.
  EXPECT_EQ(w.server.CountRequests("/get_version.php"), 3u);

  // A try that errs once and then answers succeeds.
  w.server.QueueReply("/varnos_register.php", {503, "busy"});
  // The queued 503 answers the first try and this standing reply the second, hence two requests
  // below.
  w.server.SetReply("/varnos_register.php", {200, "ok"});
  done.clear();
  w.web->DownLoad("varnos_register.php", {}, Record(done));
  ASSERT_TRUE(w.RunUntil([&] { return !done.empty(); }));
  EXPECT_EQ(done[0].result, WWWFormResult::success);
  EXPECT_EQ(done[0].text, "ok");
  EXPECT_EQ(w.server.CountRequests("/varnos_register.php"), 2u);
}

TEST_F(WebLoaderTest, AFailingCallbackIsLoggedAndOthersAreStillDelivered) {
  w.server.SetReply("/a.php", {200, "a"});
  w.server.SetReply("/b.php", {200, "b"});
  std::vector<Result> done;
  int thrown = 0;
  w.web->DownLoad("a.php", {}, [&](WWWFormResult, engine::WebRequest*) {
    ++thrown;
    throw std::runtime_error("cannot parse the reply");
  });
  w.web->DownLoad("b.php", {}, Record(done));
  ASSERT_TRUE(w.RunUntil([&] { return thrown == 1 && done.size() == 1; }));
  // A throwing callback counts as delivered. If its request stayed in the loader, these frames
  // would call it again.
  w.world.Steps(5);
  EXPECT_EQ(thrown, 1);
  EXPECT_EQ(w.web->inFlight(), 0u);
  ASSERT_FALSE(w.world.errors.empty());
  EXPECT_NE(w.world.errors[0].find("cannot parse the reply"), std::string::npos);
}

TEST_F(WebLoaderTest, ACallbackMayPostToItsOwnPathAgain) {
  w.server.SetReply("/varnos_serverlist.php", {200, "list"});
  std::vector<Result> done;
  w.web->DownLoad("varnos_serverlist.php", {}, [&](WWWFormResult r, engine::WebRequest* www) {
    Record(done)(r, www);
    // This works only if the path is released before the callback is called; otherwise the new
    // post would be dropped as a duplicate. The size test keeps the second reply from posting a
    // third time.
    if (done.size() == 1) w.web->DownLoad("varnos_serverlist.php", {}, Record(done));
  });
  ASSERT_TRUE(w.RunUntil([&] { return done.size() == 2; }));
  EXPECT_EQ(w.server.CountRequests("/varnos_serverlist.php"), 2u);
}

TEST_F(WebLoaderTest, ItIsTheDataLayersPoster) {
  EXPECT_EQ(IWebPoster::current(), w.web);
  EXPECT_EQ(WebLoader::Instance(), w.web);
  w.server.SetReply("/getMd5.php", {200, "0123"});
  bool ok = false;
  std::string text;
  IWebPoster::current()->Post("getMd5.php?", {}, [&](bool success, const engine::WebRequest* www) {
    ok = success;
    text = std::string(www->text());
  });
  ASSERT_TRUE(w.RunUntil([&] { return ok; }));
  EXPECT_EQ(text, "0123");
  // Destroying the component must clear both static pointers, so that later callers find null and
  // not a destroyed object.
  engine::Object::DestroyImmediate(w.web);
  EXPECT_EQ(IWebPoster::current(), nullptr);
  EXPECT_EQ(WebLoader::Instance(), nullptr);
}

}  // namespace
}  // namespace varnos::testing
