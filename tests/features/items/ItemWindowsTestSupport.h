#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "features/items/ItemTipsWindow.h"
#include "net/transport/NetworkManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/PointerInput.h"
#include "tests/features/items/ItemsTestSupport.h"
#include "tests/support/net/LoopbackGameServer.h"
#include "tests/support/ui/InputScript.h"
#include "tests/ui/windows/WindowsTestSupport.h"

namespace varnos::testing {

// The item windows over their real templates, with a game server that records requests.
class ItemWindowsTest : public ItemsFixture<WindowsTest> {
 protected:
  ItemWindowsTest() {
    engine::PointerInput::Reset();
    NetworkManager::Instance().ConncetToServer(LoopbackGameServer::host, server.port());
    Pump([] { return NetworkManager::Instance().Connected(); });
  }
  ~ItemWindowsTest() override { engine::PointerInput::Reset(); }

  void Pump(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < end) {
      world.Step();
      NetworkManager::Instance().Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(done());
  }
  std::vector<std::string> Requests(std::size_t atLeast) {
    Pump([&] { return server.messages().size() >= atLeast; });
    std::vector<std::string> lines;
    for (const auto& m : server.messages()) {
      std::string line = m.tag;
      for (const auto& f : m.fields) line += " " + f;
      lines.push_back(line);
    }
    return lines;
  }
  engine::Vector2 ScreenOf(const engine::Transform* t) {
    engine::Vector3 s = ui()->uiCamera()->WorldToScreenPoint(t->position());
    return {s.x, s.y};
  }
  void TapOn(const engine::Transform* t) { engine::testing::Tap(ScreenOf(t)); }

  ItemTipsWindow* Tips(const std::shared_ptr<ItemInfo>& item, TipsFrom from,
                       std::shared_ptr<PartnerInfo> partner = nullptr) {
    MyWindow::ParamList list{item, from};
    if (partner) list.emplace_back(partner);
    auto* w = Open<ItemTipsWindow>(std::move(list));
    world.Step();
    return w;
  }
  std::shared_ptr<ItemInfo> BagItem(std::int64_t id) {
    if (auto item = bag->GetItemInfo(id)) return item;
    return bag->FindEquip(id);
  }

  LoopbackGameServer server;
};

}  // namespace varnos::testing
