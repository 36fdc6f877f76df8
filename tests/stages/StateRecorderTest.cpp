// The state lines of the automation log: stages, windows, message tags and the bag's counts,
// nothing more.
#include "stages/StateRecorder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Stage.h"
#include "net/messages/AccountReq.h"
#include "net/transport/NetworkManager.h"
#include "platform/base/Application.h"
#include "platform/base/CredentialStore.h"
#include "platform/base/Prefs.h"
#include "stages/LaunchStage.h"
#include "stages/LoginStage.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/core/FakeRootServices.h"
#include "tests/features/items/ItemsTestSupport.h"
#include "tests/support/base/RunUntil.h"
#include "tests/support/base/StorageFixtures.h"
#include "tests/support/net/LoopbackGameServer.h"
#include "ui/window/UIManager.h"

namespace varnos::testing {
namespace {

using Lines = std::vector<std::string>;

// One number field.
class DoneAck : public Message::SCNetMsgBaseAck {
 public:
  DoneAck() { SetTag("sDone"); }

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override { IntAt(parts, 0); }
};

// The packed sample content and recording root services, so that stages and windows come from
// their templates.
class StateRecorderTest : public ::testing::Test {
 protected:
  StateRecorderTest() {
    engine::Application::SetPackagedAssetsPath(VARNOS_ASSETS_DIR);
    engine::Application::SetPersistentDataPath(data.path().string());
    engine::Prefs::UseMemory();
    engine::CredentialStore::UseMemory();
    world.root->DontDestroyOnLoad();
  }
  ~StateRecorderTest() override {
    engine::Application::SetPackagedAssetsPath({});
    engine::Application::SetPersistentDataPath({});
    engine::Prefs::UseMemory();
    engine::CredentialStore::UseMemory();
  }
  // What the recorder wrote since the last call.
  Lines Take() {
    Lines out = std::move(lines);
    lines.clear();
    return out;
  }

  engine::testing::TempFolder data;
  CoreWorld world;
  FakeRootServices services;
  Lines lines;
  StateRecorder recorder{[this](const std::string& line) { lines.push_back(line); }};
};

TEST_F(StateRecorderTest, StageChangesAndWindowsGiveOneLineEach) {
  recorder.Poll();
  EXPECT_EQ(Take(), Lines{});  // no stage, no window

  ASSERT_NE(Stage::CreateStage<LaunchStage>(), nullptr);
  world.Step();
  recorder.Poll();
  EXPECT_EQ(Take(), Lines{"stage LaunchStage"});
  recorder.Poll();
  EXPECT_EQ(Take(), Lines{});  // nothing changed

  MyWindow* wait =
      UIManager::Instance()->OpenWindowByName("WaitForLoadingWindow", std::nullopt, false);
  ASSERT_NE(wait, nullptr);
  world.Step();
  recorder.Poll();
  EXPECT_EQ(Take(), Lines{"open WaitForLoadingWindow"});
  UIManager::Instance()->CloseWindow(wait, false);
  world.Step();
  recorder.Poll();
  EXPECT_EQ(Take(), Lines{"close WaitForLoadingWindow"});

  // Shown and hidden within one frame, then shown again: each as it happened, in order, and the
  // next poll adds nothing.
  UIManager::Instance()->OpenWindowByName("WaitForLoadingWindow", std::nullopt, false);
  UIManager::Instance()->CloseWindow(wait, false);
  UIManager::Instance()->OpenWindowByName("WaitForLoadingWindow", std::nullopt, false);
  EXPECT_EQ(Take(), (Lines{"open WaitForLoadingWindow", "close WaitForLoadingWindow",
                           "open WaitForLoadingWindow"}));
  world.Step();
  recorder.Poll();
  EXPECT_EQ(Take(), Lines{});
  UIManager::Instance()->CloseWindow(wait, false);
  EXPECT_EQ(Take(), Lines{"close WaitForLoadingWindow"});

  ASSERT_NE(Stage::CreateStage<LoginStage>(), nullptr);
  world.Step();
  recorder.Poll();
  EXPECT_EQ(Take(), Lines{"stage LoginStage"});
}

TEST_F(StateRecorderTest, MessagesGiveTheirTagAlone) {
  LoopbackGameServer server;
  NetworkManager& net = NetworkManager::Instance();
  ASSERT_TRUE(net.ConncetToServer(LoopbackGameServer::host, server.port()));
  ASSERT_TRUE(engine::testing::RunUntil([&] { return net.Connected(); }, [&] { net.Update(); }));
  Take();

  const std::string secret = "hero-account-name";
  net.SendMsgToServer(Message::AccountReq(987654, secret));
  ASSERT_TRUE(server.WaitForMessages(1));
  ASSERT_TRUE(server.SendLines({"sText " + secret + " 987654"}));
  ASSERT_TRUE(engine::testing::RunUntil([&] { return lines.size() >= 2; }, [&] { net.Update(); }));
  EXPECT_EQ(Take(), (Lines{"send cLogin", "refuse sText (no handler)"}));

  // What the dispatcher did, one line per message whatever the server put in it.
  Message::MsgMgr::Instance().RegisterMsgHandler<DoneAck>([](DoneAck&) {});
  ASSERT_TRUE(server.SendLines({"   sDone 1", "sDone", "sDone\n[state] recv sDone 2", "  "}));
  ASSERT_TRUE(engine::testing::RunUntil([&] { return lines.size() >= 4; }, [&] { net.Update(); }));
  EXPECT_EQ(Take(), (Lines{"recv sDone", "refuse sDone (malformed)",
                           "refuse sDone\\x0a[state] (no handler)", "refuse (no tag)"}));
  world.errors.clear();  // the malformed line's error
}

// The bag's lines: one per item kind whose count changed, stacks of a kind summed, 0 once the
// last is gone; nothing while nothing changed.
class StateRecorderBagTest : public ItemsTest {
 protected:
  // The bag's lines written since the last call (the dispatcher's lines left out).
  Lines Poll() {
    recorder.Poll();
    Lines kept;
    for (std::string& line : std::exchange(lines, {}))
      if (line.starts_with("bag ")) kept.push_back(std::move(line));
    return kept;
  }

  Lines lines;
  StateRecorder recorder{[this](const std::string& line) { lines.push_back(line); }};
};

TEST_F(StateRecorderBagTest, EachChangedKindGivesItsNewCount) {
  EXPECT_EQ(Poll(), Lines{});  // an empty bag
  Dispatch("sLoadItem " + ItemRecord(100, kMat, 5) + "|" + ItemRecord(101, kBomb, 2) + "|" +
           ItemRecord(102, kMat, 3, 1));
  EXPECT_EQ(Poll(), (Lines{"bag 10 8", "bag 11 2"}));
  EXPECT_EQ(Poll(), Lines{});
  Dispatch("sItemAttr 100 place 1");  // moved, not counted anew
  EXPECT_EQ(Poll(), Lines{});
  Dispatch("sItemAttr 101 num 1");
  Dispatch("sItem " + ItemRecord(103, kBlood, 1));
  EXPECT_EQ(Poll(), (Lines{"bag 11 1", "bag 14 1"}));
  Dispatch("sItemAttr 101 num 0");
  EXPECT_EQ(Poll(), Lines{"bag 11 0"});
}

// A received line is what the dispatcher made of it, on one line whatever the server sent.
TEST(StateRecorderLineTest, AReceivedLineSaysWhatTheDispatcherDid) {
  using Message::MsgMgr;
  using Result = MsgMgr::Result;
  struct Case {
    Result result;
    std::string tag;
    std::string line;
  };
  const Case cases[] = {
      {Result::Dispatched, "sAccountSuc", "recv sAccountSuc"},
      {Result::UnknownTag, "sLoadItem", "refuse sLoadItem (no handler)"},
      {Result::Malformed, "sLoadUserEnd", "refuse sLoadUserEnd (malformed)"},
      {Result::NoTag, "", "refuse (no tag)"},
      {Result::UnknownTag, "sX\n[state] recv sLoadUserEnd",
       "refuse sX\\x0a[state] recv sLoadUserEnd (no handler)"},
      {Result::Dispatched, "s\r\x1b\x7f\xc3\xa9", "recv s\\x0d\\x1b\\x7f\\xc3\\xa9"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StateRecorder::ReceivedLine({c.result, c.tag}), c.line) << c.line;
  }
}

}  // namespace
}  // namespace varnos::testing
