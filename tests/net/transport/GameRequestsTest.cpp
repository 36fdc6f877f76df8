#include "net/transport/GameRequests.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "data/GameDataManager.h"
#include "net/transport/LocalSaveReq.h"
#include "net/transport/NetworkManager.h"
#include "net/transport/TaskShowNpcReq.h"
#include "net/transport/TeamOverReq.h"
#include "platform/objects/Time.h"
#include "tests/data/SaveTestSupport.h"
#include "tests/support/base/RunUntil.h"
#include "tests/support/net/LoopbackGameServer.h"

namespace varnos {
namespace {

using testing::LoopbackGameServer;

TEST(GameRequestLinesTest, TagThenFields) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {Message::LocalSaveReq(42).Serialize(), "cLocalSave 42"},
      {Message::LocalSaveReq(0).Serialize(), "cLocalSave 0"},
      // The counter is 64-bit on the wire, in full.
      {Message::LocalSaveReq(std::numeric_limits<std::int64_t>::max()).Serialize(),
       "cLocalSave 9223372036854775807"},
      {Message::LocalSaveReq(-3).Serialize(), "cLocalSave -3"},
      {Message::TaskShowNpcReq(305).Serialize(), "cTaskShowNpc 305"},
      {Message::TeamOverReq().Serialize(), "cTeamOver"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

// A world over the real save store whose network manager is connected to the loopback game
// server, with the registry's scene record and its save counter.
class GameRequestsTest : public testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    engine::Time::SetMaximumDeltaTime(1000);
    net = &NetworkManager::Instance();
    net->ConncetToServer(LoopbackGameServer::host, server.port());
    ASSERT_TRUE(
        engine::testing::RunUntil([this] { return net->Connected(); }, [this] { net->Update(); }));
    registry = GameDataManager::NewManager();
    scene.set_hashindex(41);
    GameDataManager::saveCurScene = [this] {
      scene.set_hashindex(scene.hashindex() + 1);
      scene.set_scenename("Scene1");
      GameDataBase::ProtobufSave("SceneDataManager", scene, true);
    };
    GameDataManager::curSceneHashIndex = [this] { return scene.hashindex(); };
    registry->canSave = true;
  }

  // Every line the server has read once `count` arrived; they all carry a sound check value.
  std::vector<LoopbackGameServer::Message> Received(std::size_t count) {
    EXPECT_TRUE(server.WaitForMessages(count));
    auto all = server.messages();
    for (const auto& m : all) EXPECT_TRUE(m.checkOk) << m.line;
    return all;
  }
  void AutosaveTick() {
    world->Step(GameDataManager::kSavePeriod + 1);
    registry->Tick();
  }

  LoopbackGameServer server;
  NetworkManager* net = nullptr;
  GameDataManager* registry = nullptr;
  NFMsg::CurScene scene;
};

TEST_F(GameRequestsTest, TheNetworkManagerInstallsItsSender) {
  EXPECT_EQ(IGameRequests::current(), &net->requests());
}

TEST_F(GameRequestsTest, OnlyACommittedAutosaveIsReported) {
  AutosaveTick();
  auto lines = Received(1);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].tag, "cLocalSave");
  EXPECT_EQ(lines[0].fields, std::vector<std::string>{"42"});
  EXPECT_EQ(ReadScene(), 42);

  // A folder that settling cannot remove where the scene record's temporary goes, and a second
  // record queued so that the commit goes through temporaries: the next commit fails.
  ASSERT_TRUE(engine::File::CreateDirectories(TempPath("SceneDataManager") + "/in the way"));
  GameDataBase::ProtobufSave("Other", scene, true);
  AutosaveTick();
  EXPECT_EQ(ReadScene(), 42);
  // A request sent after it is the next line the server reads: nothing came in between.
  IGameRequests::current()->SendTeamOver();
  lines = Received(2);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].tag, "cTeamOver");
}

TEST_F(GameRequestsTest, EachRequestReachesTheServerWithItsFields) {
  struct Case {
    const char* tag;
    std::function<void(IGameRequests&)> send;
    std::vector<std::string> fields;
  };
  const std::vector<Case> cases = {
      {"cLocalSave", [](IGameRequests& r) { r.SendLocalSave(7000000000LL); }, {"7000000000"}},
      {"cTaskShowNpc", [](IGameRequests& r) { r.SendTaskShowNpc(305); }, {"305"}},
      {"cTeamOver", [](IGameRequests& r) { r.SendTeamOver(); }, {}},
  };
  for (const Case& c : cases) c.send(*IGameRequests::current());
  auto lines = Received(cases.size());
  ASSERT_EQ(lines.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(lines[i].tag, cases[i].tag);
    EXPECT_EQ(lines[i].fields, cases[i].fields) << cases[i].tag;
  }
}

TEST_F(GameRequestsTest, WithoutAConnectionASaveIsKeptAndNothingIsSent) {
  net->DisconnectToServer();
  ASSERT_TRUE(server.WaitForClientClose(0));
  EXPECT_TRUE(registry->SaveData());
  EXPECT_EQ(ReadScene(), 42);
  EXPECT_TRUE(server.messages().empty());
}

}  // namespace
}  // namespace varnos
