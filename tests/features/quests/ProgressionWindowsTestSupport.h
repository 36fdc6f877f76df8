#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data/GameDataManager.h"
#include "data/HandbookInfo.h"
#include "data/HandbookManager.h"
#include "data/team/IGameNotice.h"
#include "features/items/ItemsFeature.h"
#include "features/quests/AchievementManager.h"
#include "features/quests/QuestsFeature.h"
#include "features/quests/TechnologyManager.h"
#include "net/transport/MsgManager.h"
#include "net/transport/MsgMgr.h"
#include "net/transport/NetworkManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/PointerInput.h"
#include "tests/features/quests/ProgressionInstall.h"
#include "tests/features/quests/ProgressionTestSupport.h"
#include "tests/support/net/LoopbackGameServer.h"
#include "tests/support/ui/InputScript.h"
#include "tests/ui/windows/ServerWindowsTest.h"
#include "tests/ui/windows/WindowsTestSupport.h"
#include "ui/list/BetterScrollView.h"
#include "ui/notice/GameNotice.h"

namespace varnos::testing {

// Every toast asked for, by id with its arguments.
class NoticeLog : public FakeNotice {
 public:
  std::vector<std::pair<std::int32_t, std::vector<std::string>>> shown;
  void ShowNotcie(std::int32_t id, const std::vector<std::string>& params) override {
    shown.emplace_back(id, params);
  }
  std::vector<std::int32_t> ids() const {
    std::vector<std::int32_t> out;
    for (const auto& s : shown) out.push_back(s.first);
    return out;
  }
};

// The progression windows over their real templates and the shared rows, with the registry's
// managers (as a login makes them), every message handler, the notice service's pop-up queue
// open, a notice log and a game server that records the requests.
class ProgressionWindowsTest : public ServerWindowsTest<WindowsTest> {
 protected:
  ProgressionWindowsTest() {
    ProgressionRows::Load(loader, texts);
    InstallProgression();
    IGameNotice::SetCurrent(&notices);
    Connect();
    world.errors.clear();
  }
  ~ProgressionWindowsTest() override { NetworkManager::Instance().DisconnectToServer(); }

  TeamManager& Team() { return *TeamManager::Instance(); }
  void Dispatch(const std::string& line) {
    Message::MsgMgr::Instance().ProcessMsg(line);
    world.Step();
  }
  // The requests the server read since the last call, as "tag field ...", up to a marker line
  // sent now (so that nothing still on its way is missed).
  std::vector<std::string> Sent() {
    std::vector<std::string> all = RequestsUpToAMarker();
    std::vector<std::string> lines(all.begin() + static_cast<std::ptrdiff_t>(seen_), all.end());
    seen_ = all.size();
    return lines;
  }
  engine::Transform* Find(MyWindow* w, std::string_view path) {
    engine::Transform* t = GameUtils::FindChildTrans(w->transform(), path);
    EXPECT_NE(t, nullptr) << path;
    return t;
  }
  void TapOn(const engine::Transform* t) {
    ASSERT_NE(t, nullptr);
    ServerWindowsTest::TapOn(t);
  }
  void Tap(MyWindow* w, std::string_view path) { TapOn(Find(w, path)); }
  // The cell showing item `index` of the list.
  engine::Transform* Cell(BetterScrollView* scroll, int index) {
    return scroll ? scroll->GetTransByItem(index) : nullptr;
  }
  // Lets the opening animations end and the lists build their cells (a few a frame), so that
  // what the test reads next does not hang on how many frames a wait for the server took.
  void Settle() { Run(1.2); }

  NoticeLog notices;

 private:
  std::size_t seen_ = 0;
};

}  // namespace varnos::testing
