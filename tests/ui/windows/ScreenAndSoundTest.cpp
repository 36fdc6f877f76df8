/*
 * Checks two components that react to their surroundings: UIAdaption, which picks a widget root's
 * design size from the screen's aspect ratio, and UISoundEffect, which turns pointer, selection
 * and enable notices into a clip name. The screen tests set the size, build a root with NewRoot
 * and read back what the adaption wrote to it. The sound tests build a control, send it notices
 * and drain the recorded sounds with TakeSounds. Screen size, control scheme and current sound
 * player are shared settings reached through static calls, so their order within a test matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/objects/GameObject.h"
#include "platform/objects/Template.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/WidgetRoot.h"
#include "tests/ui/windows/WindowsTestSupport.h"
#include "ui/windows/UIAdaption.h"
#include "ui/windows/UISoundEffect.h"

namespace varnos::testing {
namespace {

using Trigger = UISoundEffect::Trigger;

class ScreenAdaptionTest : public WindowsTest {
 protected:
  // A root whose design size the adaption has not chosen yet.
  engine::WidgetRoot* NewRoot() {
    engine::GameObject* go = engine::GameObject::Create("UIRoot");
    engine::WidgetRoot* root = go->AddComponent<engine::WidgetRoot>();
    root->scalingStyle = engine::RootScaling::Flexible;
    // These starting sizes differ from the 1080 by 720 design, so a side the adaption leaves alone
    // can be told from one it sets. At 16:9 the width stays 1280 while the height turns from 640
    // to 720.
    root->manualWidth = 1280;
    root->manualHeight = 640;
    adaption = go->AddComponent<UIAdaption>();
    world.Steps(2);
    return root;
  }
  static void Screen(int w, int h) { engine::RenderSystem::Get().SetScreenSize(w, h); }

  // Belongs to the root of the latest NewRoot call.
  UIAdaption* adaption = nullptr;
};

// What the root should hold after the adaption ran. When the width is fitted, the active height
// follows from the screen: 1080 * 768 / 1024 = 810 at 4:3, although manualHeight still reads 640.
struct Fit {
  bool fitWidth;
  bool fitHeight;
  int manualWidth;
  int manualHeight;
  int activeHeight;
};

TEST_F(ScreenAdaptionTest, AspectRatioChoosesWhatTheDesignKeeps) {
  struct Case {
    const char* name;
    int width, height;
    Fit fit;
  };
  const Case cases[] = {
      // Wider than 3:2: the full design height; the width is left as it was.
      {"16:9", 1920, 1080, {false, true, 1280, 720, 720}},
      // Between 1.3 and 3:2: the full design width; the height is left as it was.
      {"4:3", 1024, 768, {true, false, 1080, 640, 810}},
      // Narrower than 1.3: the full design height again.
      {"5:4", 1280, 1024, {false, true, 1280, 720, 720}},
      // Exactly 3:2: the fixed design size.
      {"3:2", 1440, 960, {false, false, 1080, 720, 720}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Screen(c.width, c.height);
    engine::WidgetRoot* root = NewRoot();
    EXPECT_EQ(root->scalingStyle, engine::RootScaling::Constrained);
    EXPECT_EQ(root->fitWidth, c.fit.fitWidth);
    EXPECT_EQ(root->fitHeight, c.fit.fitHeight);
    EXPECT_EQ(root->manualWidth, c.fit.manualWidth);
    EXPECT_EQ(root->manualHeight, c.fit.manualHeight);
    EXPECT_EQ(root->activeHeight(), c.fit.activeHeight);
    // The root's scale follows at once.
    EXPECT_FLOAT_EQ(root->transform()->localScale().x, 2.0f / c.fit.activeHeight);
    engine::Object::Destroy(root->gameObject());
    world.Step();
  }
}

TEST_F(ScreenAdaptionTest, AResizeDecidesAgainAndADestroyedAdaptionStopsListening) {
  Screen(1920, 1080);
  engine::WidgetRoot* root = NewRoot();
  EXPECT_TRUE(root->fitHeight);
  Screen(1024, 768);
  // A single step is enough for the new size to be noticed.
  world.Step();
  EXPECT_TRUE(root->fitWidth);
  EXPECT_FALSE(root->fitHeight);
  EXPECT_EQ(root->activeHeight(), 810);
  world.Step();
  EXPECT_TRUE(world.errors.empty());

  // Without its adaption the root keeps what it has.
  engine::Object::Destroy(adaption);
  world.Step();
  // 16:9 would switch the root to fitting its height if the destroyed adaption still listened.
  Screen(1920, 1080);
  world.Steps(2);
  EXPECT_TRUE(root->fitWidth);
  EXPECT_FALSE(root->fitHeight);
}

class UISoundEffectTest : public WindowsTest {
 protected:
  UISoundEffect* Control(Trigger trigger, bool withButton = true) {
    engine::GameObject* go = engine::GameObject::Create("Control");
    if (withButton) button = go->AddComponent<engine::PushButton>();
    UISoundEffect* effect = go->AddComponent<UISoundEffect>();
    effect->trigger = trigger;
    effect->clipName = "page";
    world.Step();
    // Drops whatever sounded while the control started up, so a test counts just its own notices.
    TakeSounds();
    return effect;
  }
  // Reading drains the record, so the result covers the sounds since the previous TakeSounds or
  // Played.
  int Played() {
    int n = static_cast<int>(TakeSounds().size());
    return n;
  }

  engine::PushButton* button = nullptr;
};

TEST_F(UISoundEffectTest, EachTriggerSoundsOnItsOwnNotice) {
  using Notice = std::function<void(UISoundEffect*)>;
  const Notice click = [](UISoundEffect* e) { e->OnClick(); };
  const Notice over = [](UISoundEffect* e) { e->OnHover(true); };
  const Notice out = [](UISoundEffect* e) { e->OnHover(false); };
  const Notice press = [](UISoundEffect* e) { e->OnPress(true); };
  const Notice release = [](UISoundEffect* e) { e->OnPress(false); };
  struct Case {
    const char* name;
    Trigger trigger;
    std::vector<Notice> notices;
    int played;
  };
  // Repeats count differently by direction. A second hover-in or press without a leave or release
  // between is silent, so press, press, release, press gives 2. A second hover-out or release
  // sounds again, so press, release, release also gives 2.
  const Case cases[] = {
      {"click", Trigger::OnClick, {click, over, press, release}, 1},
      // A repeated hover-in sounds once; leaving and coming back sounds again.
      {"over", Trigger::OnMouseOver, {over, over, out, over, click}, 2},
      {"out", Trigger::OnMouseOut, {over, out, out, click}, 2},
      {"press", Trigger::OnPress, {press, press, release, press}, 2},
      {"release", Trigger::OnRelease, {press, release, release}, 2},
      {"custom", Trigger::Custom, {click, over, out, press, release}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UISoundEffect* e = Control(c.trigger);
    for (const Notice& n : c.notices) n(e);
    std::vector<std::string> sounds = TakeSounds();
    EXPECT_EQ(static_cast<int>(sounds.size()), c.played);
    for (const std::string& s : sounds) EXPECT_EQ(s, "page");
  }
}

TEST_F(UISoundEffectTest, ADisabledButtonSilencesThePointerButNotItsOwnSwitching) {
  UISoundEffect* click = Control(Trigger::OnClick);
  // The button is disabled while the effect component stays enabled, which separates the two
  // conditions for playing.
  button->SetIsEnabled(false);
  EXPECT_FALSE(click->canPlay());
  click->OnClick();
  EXPECT_EQ(Played(), 0);
  // Play sounds whatever the state.
  click->Play();
  EXPECT_EQ(Played(), 1);

  // Both triggers see the component go off and on again, and each must answer just one of the two
  // changes, even though the button is disabled.
  for (Trigger t : {Trigger::OnEnable, Trigger::OnDisable}) {
    UISoundEffect* e = Control(t);
    button->SetIsEnabled(false);
    e->SetEnabled(false);
    e->SetEnabled(true);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"page"});
  }
  // A control without a button sounds while the component is enabled.
  UISoundEffect* bare = Control(Trigger::OnClick, false);
  bare->OnClick();
  EXPECT_EQ(Played(), 1);
  bare->SetEnabled(false);
  bare->OnClick();
  EXPECT_EQ(Played(), 0);
}

TEST_F(UISoundEffectTest, SelectionCountsAsHoverForALeaveOrUnderAController) {
  UISoundEffect* e = Control(Trigger::OnMouseOver);
  e->OnSelect(true);
  EXPECT_EQ(Played(), 0);
  // The same selection that was ignored a moment ago counts as a hover under this scheme. The
  // scheme is global, so it goes back to Touch before any check can fail.
  engine::PointerInput::SetCurrentScheme(engine::ControlScheme::Controller);
  e->OnSelect(true);
  engine::PointerInput::SetCurrentScheme(engine::ControlScheme::Touch);
  EXPECT_EQ(Played(), 1);
  EXPECT_TRUE(e->isOver());
  e->OnSelect(false);
  EXPECT_FALSE(e->isOver());
}

TEST_F(UISoundEffectTest, TemplatesNameTheTriggerAndThePointerReachesIt) {
  auto t = engine::Template::Parse(R"({"name": "Tab", "components": [
      {"type": "UISoundEffect", "fields": {"trigger": "OnMouseOver", "clipName": "page"}}]})",
                                   "test");
  ASSERT_NE(t, nullptr);
  engine::GameObject* go = t->Instantiate();
  ASSERT_NE(go, nullptr);
  UISoundEffect* e = go->GetComponent<UISoundEffect>();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->trigger, Trigger::OnMouseOver);
  // Goes through the pointer dispatch instead of calling the effect directly, which shows that an
  // instantiated template is reachable as a handler.
  engine::PointerInput::Notify(go, [](engine::PointerHandler* h) { h->OnHover(true); });
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"page"});

  // Without a sound player nothing plays and nothing fails.
  ISoundPlayer::SetCurrent(nullptr);
  // Comes last because sounds are no longer recorded once the player is gone; the error list is
  // what is left to check.
  e->Play();
  e->OnHover(false);
  EXPECT_TRUE(world.errors.empty());
}

}  // namespace
}  // namespace varnos::testing
