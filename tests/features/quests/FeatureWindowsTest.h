#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "data/GameDataManager.h"
#include "data/team/IGameNotice.h"
#include "data/team/TeamManager.h"
#include "net/transport/MsgManager.h"
#include "net/transport/MsgMgr.h"
#include "net/transport/NetworkManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/PointerInput.h"
#include "tests/features/quests/RecordingNotice.h"
#include "tests/support/net/LoopbackGameServer.h"
#include "tests/support/ui/InputScript.h"
#include "tests/ui/windows/WindowsTestSupport.h"

namespace varnos::testing {

// The feature windows over their real templates, with the registry's team state (the windows
// follow its change callbacks), the handlers of every message registered, a notice service that
// records, and a game server that records requests.
class FeatureWindowsTest : public WindowsTest {
 protected:
  FeatureWindowsTest() {
    engine::PointerInput::Reset();
    IGameNotice::SetCurrent(&notices);
    GameDataManager::NewManager()->InitGameData();
    MsgManager::Instance().InitMsg();
    NetworkManager::Instance().ConncetToServer(LoopbackGameServer::host, server.port());
    Pump([] { return NetworkManager::Instance().Connected(); });
  }
  ~FeatureWindowsTest() override {
    NetworkManager::Instance().DisconnectToServer();
    engine::PointerInput::Reset();
  }

  TeamManager& Team() { return *TeamManager::Instance(); }
  void Dispatch(const std::string& line) { Message::MsgMgr::Instance().ProcessMsg(line); }
  void Pump(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < end) {
      world.Step();
      NetworkManager::Instance().Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(done());
  }
  // The requests the server read, tags and fields, once there are at least `atLeast`.
  std::vector<std::string> Requests(std::size_t atLeast = 0) {
    if (atLeast > 0) Pump([&] { return server.messages().size() >= atLeast; });
    std::vector<std::string> lines;
    for (const auto& m : server.messages()) {
      std::string line = m.tag;
      for (const auto& f : m.fields) line += " " + f;
      lines.push_back(line);
    }
    return lines;
  }
  // Nothing more reaches the server: a marker line is the next one it reads.
  std::vector<std::string> RequestsUpToAMarker() {
    NetworkManager::Instance().SendMsgToServer(std::string_view("cMarker"));
    Pump([&] {
      auto m = server.messages();
      return !m.empty() && m.back().tag == "cMarker";
    });
    std::vector<std::string> lines = Requests();
    lines.pop_back();
    return lines;
  }
  bool IsOpen(std::string_view window) {
    MyWindow* w = ui()->FindWindow(window);
    return w && w->hasOpen();
  }
  engine::Vector2 ScreenOf(const engine::Transform* t) {
    engine::Vector3 s = ui()->uiCamera()->WorldToScreenPoint(t->position());
    return {s.x, s.y};
  }
  void TapOn(const engine::Transform* t) {
    engine::testing::Tap(ScreenOf(t));
    world.Step();
  }

  RecordingNotice notices;
  LoopbackGameServer server;
};

}  // namespace varnos::testing
