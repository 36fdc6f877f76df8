#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "net/transport/NetworkManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/PointerInput.h"
#include "tests/support/net/LoopbackGameServer.h"
#include "tests/support/ui/InputScript.h"
#include "ui/window/UIManager.h"

namespace varnos::testing {

// A windows fixture (a base with `world` and `ui()`) beside a game server that records the
// requests it reads, with the helpers the feature windows' tests share to wait for it and read
// what it got. The fixture calls Connect once its own start-up is done.
template <class Base>
class ServerWindowsTest : public Base {
 protected:
  ServerWindowsTest() { engine::PointerInput::Reset(); }
  ~ServerWindowsTest() override { engine::PointerInput::Reset(); }

  void Connect() {
    NetworkManager::Instance().ConncetToServer(LoopbackGameServer::host, server.port());
    Pump([] { return NetworkManager::Instance().Connected(); });
  }
  // Steps the world and the connection until `done`, ten seconds at most.
  void Pump(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < end) {
      this->world.Step();
      NetworkManager::Instance().Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(done());
  }
  // Lets queued sends reach the server.
  void Flush() {
    for (int i = 0; i < 20; ++i) {
      this->world.Step();
      NetworkManager::Instance().Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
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
  std::size_t SentCount() { return server.messages().size(); }
  // The requests after the first `skip`, once `count` more arrived.
  std::vector<std::string> Sent(std::size_t skip, std::size_t count) {
    auto all = Requests(skip + count);
    return {all.begin() + static_cast<std::ptrdiff_t>(skip), all.end()};
  }
  // Lets queued sends reach the server, then the requests after the first `from`.
  std::vector<std::string> RequestsSince(std::size_t from) {
    Flush();
    std::vector<std::string> all = Requests();
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
  }
  // Nothing more reaches the server: a marker line is the next one it reads.
  std::vector<std::string> RequestsUpToAMarker() {
    // The wait is for this call's marker: the last one read may still be an earlier call's.
    NetworkManager::Instance().SendMsgToServer(std::string_view("cMarker"));
    ++markers_;
    Pump([&] {
      auto m = server.messages();
      return std::count_if(m.begin(), m.end(), [](const LoopbackGameServer::Message& x) {
               return x.tag == "cMarker";
             }) == markers_;
    });
    std::vector<std::string> lines = Requests();
    std::erase(lines, std::string("cMarker"));
    return lines;
  }
  // Whether the window of that name is open (closed ones stay cached).
  bool IsOpen(std::string_view window) {
    MyWindow* w = this->ui()->FindWindow(window);
    return w && w->hasOpen();
  }
  engine::Vector2 ScreenOf(const engine::Transform* t) {
    engine::Vector3 s = this->ui()->uiCamera()->WorldToScreenPoint(t->position());
    return {s.x, s.y};
  }
  // A tap on the control, and the frame that handles it.
  void TapOn(const engine::Transform* t) {
    engine::testing::Tap(ScreenOf(t));
    this->world.Step();
  }

  LoopbackGameServer server;

 private:
  std::ptrdiff_t markers_ = 0;
};

}  // namespace varnos::testing
