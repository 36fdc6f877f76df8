/*
 * Opens the sample window with real assets and follows it through its opening, a click on its
 * close button and a navigation record. The fixture sets the asset path, makes a root object with
 * a FrameDriver and installs a sound player that notes clip names. States change as frames pass,
 * so the test steps the world between its checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/team/ISoundPlayer.h"
#include "platform/base/Application.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/TextLabel.h"
#include "tests/ui/window/WindowTestSupport.h"
#include "ui/window/SampleWindow.h"

namespace varnos::testing {
namespace {

class RecordingSound : public ISoundPlayer {
 public:
  // Copies the name, since a string_view does not keep its text alive after the call.
  void PlaySound(std::string_view clipName, bool) override { played.emplace_back(clipName); }
  std::vector<std::string> played;
};

// The shipped UI root and sample window, from the packed assets.
class SampleWindowTest : public ::testing::Test {
 protected:
  SampleWindowTest() {
    engine::Application::SetPackagedAssetsPath(VARNOS_ASSETS_DIR);
    engine::GameObject* loop = engine::GameObject::Create("Loop");
    loop->AddComponent<FrameDriver>();
    world.runtime.SetRootObject(loop);
    ISoundPlayer::SetCurrent(&sound);
  }
  // Both settings are global and outlive the fixture; the current player would otherwise point at
  // a destroyed member.
  ~SampleWindowTest() override {
    ISoundPlayer::SetCurrent(nullptr);
    engine::Application::SetPackagedAssetsPath({});
  }

  // Declared before the world, so it is destroyed after it and still exists while the world is
  // torn down.
  RecordingSound sound;
  engine::testing::World world;
};

TEST_F(SampleWindowTest, OpensAnimatedWithItsTitleAndItsButtonClosesIt) {
  UIManager* ui = UIManager::Instance();
  ASSERT_NE(ui->uiCamera(), nullptr);
  SampleWindow* w = ui->OpenWindowByParam<SampleWindow>(std::string("Hello"), false);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->openState, GuiOpenState::Opening);
  EXPECT_EQ(w->depth(), 7);
  EXPECT_EQ(w->maxDepth(), 8);
  world.Step();
  // Checked after a step, because a first open runs OnOpenWindow on the following frame.
  ASSERT_TRUE(w->mLabTitle);
  EXPECT_EQ(w->mLabTitle->text(), "Hello");
  world.Steps(20);  // a third of a second: past the 0.25 s opening
  EXPECT_EQ(w->openState, GuiOpenState::Opened);
  EXPECT_GT(UIManager::width(), 0.0f);
  EXPECT_GT(UIManager::height(), 0.0f);

  engine::Transform* close = w->transform()->Find("Content/Close");
  ASSERT_NE(close, nullptr);
  close->gameObject()->GetComponent<engine::PushButton>()->OnClick();
  EXPECT_EQ(sound.played, std::vector<std::string>{"click"});
  EXPECT_FALSE(w->hasOpen());
  EXPECT_EQ(w->openState, GuiOpenState::Closeing);
  world.Steps(20);
  EXPECT_EQ(w->openState, GuiOpenState::Closed);
  EXPECT_TRUE(world.errors.empty());

  // The navigation record keeps its title.
  ui->OpenWindow<SampleWindow>();
  // The reopening passed no parameters, so the recorded "Hello" must be the list kept from the
  // first open.
  ui->RecordCurrentNode("Other");
  ASSERT_EQ(UIManager::opStack().size(), 1u);
  const auto& saved = UIManager::opStack().back().visibleList;
  ASSERT_EQ(saved.size(), 1u);
  ASSERT_TRUE(saved[0].paramList.has_value());
  EXPECT_EQ(*MyWindow::Param<std::string>(*saved[0].paramList, 0), "Hello");
}

}  // namespace
}  // namespace varnos::testing
