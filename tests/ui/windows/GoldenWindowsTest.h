#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MainGame.h"
#include "core/curves/Curve.h"
#include "core/text/LanguageManager.h"
#include "core/timers/TimerManager.h"
#include "data/assets/LoaderManager.h"
#include "net/transport/MsgMgr.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Time.h"
#include "tests/data/TeamTestSupport.h"
#include "tests/platform/sdl/GoldenImage.h"

namespace varnos::testing {

// Stands in for the root object's loop: timers and tweens before every other object updates.
class GoldenFrameDriver : public engine::Component {
  ENGINE_COMPONENT(GoldenFrameDriver, engine::Component)
 protected:
  void Update() override {
    MainGame::SetUpdateFrame((engine::Time::frameCount() & 3) == 3);
    TimerManager::Tick();
    Curve::Tick();
  }
};

// Windows drawn by the SDL back end over rows and texts the test sets up, compared with their
// goldens: a root loop of the frame driver and a loader, the texts as the language source.
class GoldenWindowsTest : public engine::testing::GoldenTest {
 protected:
  void SetUp() override {
    GoldenTest::SetUp();
    if (IsSkipped()) return;
    engine::GameObject* loop = engine::GameObject::Create("Loop");
    loop->AddComponent<GoldenFrameDriver>();
    loader = loop->AddComponent<LoaderManager>();
    world->runtime.SetRootObject(loop);
    LanguageManager::Instance().SetSource(&texts);
  }

  template <class Table>
  void Load(std::vector<typename Table::RowType> rows) {
    LoadRows<Table>(loader, std::move(rows));
  }
  void Dispatch(const std::string& line) { Message::MsgMgr::Instance().ProcessMsg(line); }
  // Lets the opening animations end, then draws a frame and compares it.
  void Shows(const std::string& golden, int frames = 60) {
    world->Steps(frames);
    Capture();
    EXPECT_GT(sdl->trianglesDrawn(), 0);
    Compare(golden);
  }

  FakeTexts texts;
  LoaderManager* loader = nullptr;
};

}  // namespace varnos::testing
