#include <SDL.h>

#include "platform/render/Screen.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/WidgetTools.h"
#include "tests/platform/sdl/SdlFixture.h"

namespace engine {
namespace {

using testing::SdlTest;

class Taps : public Component, public PointerHandler {
  ENGINE_COMPONENT(Taps, Component)
 public:
  int presses = 0;
  int clicks = 0;
  float scrolled = 0;
  int touchId = -100;
  void OnPress(bool pressed) override {
    if (pressed) ++presses;
    touchId = PointerInput::currentTouchID();
  }
  void OnClick() override { ++clicks; }
  void OnScroll(float delta) override { scrolled += delta; }
};

SDL_Event Mouse(Uint32 type, Vector2 at) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = static_cast<Sint32>(at.x);
  e.button.y = static_cast<Sint32>(at.y);
  e.button.which = 0;
  return e;
}

SDL_Event Finger(Uint32 type, Vector2 at, SDL_FingerID id) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = at.x / static_cast<float>(SdlTest::kWidth);
  e.tfinger.y = at.y / static_cast<float>(SdlTest::kHeight);
  return e;
}

// The sample window under a UI root, its button and name input taking taps.
class SdlInputTest : public SdlTest {
 protected:
  void SetUp() override {
    SdlTest::SetUp();
    if (IsSkipped()) return;
    GameObject* root = UiRoot();
    sample = Window("UIPrefab/WidgetSample", root);
    ASSERT_NE(sample, nullptr);
    ok = sample->transform()->Find("Ok")->gameObject();
    WidgetTools::AddWidgetCollider(ok);
    taps = ok->AddComponent<Taps>();
    name = sample->transform()->Find("Name")->gameObject();
    WidgetTools::AddWidgetCollider(name);
    world->Steps(2);
    // What the X server says of the window's first moments (the pointer entering it) is
    // taken before the test's own events.
    for (int i = 0; i < 5; ++i) {
      SDL_Delay(10);
      input->Pump();
    }
    PointerInput::Reset();
  }
  // Events go through SDL's own queue, as the window's would.
  void Send(SDL_Event e) {
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    input->Pump();
  }
  Vector2 At(GameObject* go) { return WindowPoint(go->transform()->position()); }

  GameObject* sample = nullptr;
  GameObject* ok = nullptr;
  GameObject* name = nullptr;
  Taps* taps = nullptr;
};

TEST_F(SdlInputTest, TapsAtTheButtonReachItsHandlerByMouseAndFinger) {
  struct Case {
    const char* how;
    Uint32 down, up;
    bool finger;
    int touchId;
  };
  const Case cases[] = {
      {"mouse", SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, false, -1},
      {"finger", SDL_FINGERDOWN, SDL_FINGERUP, true, 0},
  };
  int clicks = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    Vector2 at = At(ok);
    Send(c.finger ? Finger(c.down, at, 77) : Mouse(c.down, at));
    Send(c.finger ? Finger(c.up, at, 77) : Mouse(c.up, at));
    EXPECT_EQ(taps->clicks, ++clicks);
    EXPECT_EQ(taps->touchId, c.touchId);
  }
  // Away from the button nothing lands on it; a press dragged off it is no click.
  Send(Mouse(SDL_MOUSEBUTTONDOWN, {5, 5}));
  Send(Mouse(SDL_MOUSEBUTTONUP, {5, 5}));
  Vector2 at = At(ok);
  Send(Mouse(SDL_MOUSEBUTTONDOWN, at));
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 5;
  move.motion.y = 5;
  Send(move);
  Send(Mouse(SDL_MOUSEBUTTONUP, {5, 5}));
  EXPECT_EQ(taps->clicks, clicks);
  EXPECT_EQ(taps->presses, clicks + 1);
  // Other buttons and the mouse events SDL makes of touches are not taps.
  SDL_Event right = Mouse(SDL_MOUSEBUTTONDOWN, at);
  right.button.button = SDL_BUTTON_RIGHT;
  Send(right);
  SDL_Event fromTouch = Mouse(SDL_MOUSEBUTTONDOWN, at);
  fromTouch.button.which = SDL_TOUCH_MOUSEID;
  Send(fromTouch);
  EXPECT_EQ(taps->presses, clicks + 1);
}

TEST_F(SdlInputTest, WheelScrollsWhatIsUnderTheMouse) {
  // The wheel event names the pointer's place (other windows on the test display move the real
  // pointer, so an earlier motion event can be stale).
  Vector2 at = At(ok);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.mouseX = static_cast<Sint32>(at.x);
  wheel.wheel.mouseY = static_cast<Sint32>(at.y);
  wheel.wheel.y = 2;
  wheel.wheel.preciseY = 2;
  Send(wheel);
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  wheel.wheel.preciseY = 1;
  Send(wheel);
  EXPECT_FLOAT_EQ(taps->scrolled, SdlInput::kScrollPerNotch);
}

TEST_F(SdlInputTest, TypingReachesTheSelectedInputOnly) {
  auto* field = name->GetComponent<TextInput>();
  ASSERT_NE(field, nullptr);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "lost", sizeof text.text.text);
  Send(text);  // nothing selected yet
  Vector2 at = At(name);
  Send(Mouse(SDL_MOUSEBUTTONDOWN, at));
  Send(Mouse(SDL_MOUSEBUTTONUP, at));
  ASSERT_TRUE(field->isSelected());
  SDL_strlcpy(text.text.text, "Mi\xE5\xAD\x90", sizeof text.text.text);
  Send(text);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_BACKSPACE;
  Send(key);
  SDL_strlcpy(text.text.text, "ra", sizeof text.text.text);
  Send(text);
  EXPECT_EQ(field->value(), "Mira");
  int submitted = 0;
  auto token = field->submitted.Add([&] { ++submitted; });
  key.key.keysym.sym = SDLK_RETURN;
  Send(key);
  field->submitted.Remove(token);
  EXPECT_EQ(submitted, 1);
}

TEST_F(SdlInputTest, ResizingTheWindowReachesTheScreenAndTheUiRoots) {
  int resized = 0;
  auto token = WidgetRoot::onScreenResize().Add([&] { ++resized; });
  window->Resize(640, 480);
  for (int i = 0; i < 50 && Screen::width() != 640; ++i) {
    SDL_Delay(10);
    input->Pump();
  }
  world->Step();
  WidgetRoot::onScreenResize().Remove(token);
  EXPECT_EQ(Screen::width(), 640);
  EXPECT_EQ(Screen::height(), 480);
  EXPECT_EQ(resized, 1);
  // The root still shows the designed 720 units of height on the new screen.
  auto* root = WidgetRoot::list().front();
  EXPECT_FLOAT_EQ(root->transform()->localScale().y, 2.0f / 720);
  EXPECT_FLOAT_EQ(root->pixelSizeAdjustment(), 720.0f / 480);
}

TEST_F(SdlInputTest, ClosingTheWindowAsksToQuit) {
  Application::ResetQuit();
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  close.window.windowID = window->windowId();
  Send(close);
  EXPECT_TRUE(Application::quitRequested());
  Application::ResetQuit();
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Send(quit);
  EXPECT_TRUE(Application::quitRequested());
  Application::ResetQuit();
}

TEST_F(SdlInputTest, MinimisingPausesOnceAndBringingBackResumes) {
  auto event = [&](std::uint8_t kind) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = kind;
    e.window.windowID = window->windowId();
    Send(e);
  };
  EXPECT_EQ(input->TakePauseChange(), std::nullopt);
  // A restore of a window that was never minimised is no resume.
  event(SDL_WINDOWEVENT_RESTORED);
  EXPECT_EQ(input->TakePauseChange(), std::nullopt);
  event(SDL_WINDOWEVENT_MINIMIZED);
  event(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_EQ(input->TakePauseChange(), std::optional<bool>(true));
  EXPECT_EQ(input->TakePauseChange(), std::nullopt);
  event(SDL_WINDOWEVENT_RESTORED);
  EXPECT_EQ(input->TakePauseChange(), std::optional<bool>(false));
}

}  // namespace
}  // namespace engine
