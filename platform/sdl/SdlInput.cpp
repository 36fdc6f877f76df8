/*
 * Turns SDL events into pointer, scroll and text input for the UI. Pump drains the queue through
 * Handle and then checks the screen size; positions are converted on the way to output pixels with
 * the origin at the bottom left. Minimising and restoring are not acted on here but kept as a
 * pending change, which TakePauseChange hands over once.
 */
#include "platform/sdl/SdlInput.h"

#include <SDL.h>

#include "platform/base/Application.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/TextInput.h"

namespace engine {

namespace {
// Negative, so that it never meets a finger's id, which is an index from 0 up.
constexpr int kMouse = -1;
}  // namespace

SdlInput::SdlInput(SdlWindow& window) : window_(window) {}

void SdlInput::SyncScreenSize() {
  int w = 0, h = 0;
  window_.OutputSize(w, h);
  // A size without area is ignored, and the render system keeps the last usable one.
  if (w <= 0 || h <= 0) return;
  RenderSystem& rs = RenderSystem::Get();
  if (rs.screenWidth() != w || rs.screenHeight() != h) rs.SetScreenSize(w, h);
}

void SdlInput::Pump() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e);
  // Checked after the queue as well, so that a size change that came without an event is still
  // seen.
  SyncScreenSize();
}

std::optional<bool> SdlInput::TakePauseChange() {
  // Only the latest change is kept: a minimise and a restore before this call leave just false.
  // Empty means nothing new.
  std::optional<bool> change = pauseChange_;
  pauseChange_.reset();
  return change;
}

void SdlInput::ToScreen(float x, float y, float& sx, float& sy) const {
  int ww = 0, wh = 0, ow = 0, oh = 0;
  window_.WindowSize(ww, wh);
  window_.OutputSize(ow, oh);
  // Window points are in the window's units; the renderer may have more pixels than that.
  float fx = ww > 0 ? static_cast<float>(ow) / static_cast<float>(ww) : 1;
  float fy = wh > 0 ? static_cast<float>(oh) / static_cast<float>(wh) : 1;
  sx = x * fx;
  // SDL counts y downwards and the screen upwards. With a window of 800 x 600 and an output of
  // 1600 x 1200, the point (100, 50) becomes (200, 1100).
  sy = static_cast<float>(oh) - y * fy;
}

// A finger's id is its index in fingers_, where -1 marks a free slot. If fingers 7 and 9 hold ids
// 0 and 1 and 7 lifts, the next finger down gets 0 while 9 stays 1.
int SdlInput::FingerId(std::int64_t finger, bool take) {
  for (std::size_t i = 0; i < fingers_.size(); ++i)
    if (fingers_[i] == finger) return static_cast<int>(i);
  // Any negative value would do for Handle, which drops the event.
  if (!take) return -100;
  for (std::size_t i = 0; i < fingers_.size(); ++i) {
    if (fingers_[i] == -1) {
      fingers_[i] = finger;
      return static_cast<int>(i);
    }
  }
  fingers_.push_back(finger);
  return static_cast<int>(fingers_.size() - 1);
}

void SdlInput::ReleaseFinger(std::int64_t finger) {
  // The slot is emptied, not erased: erasing would shift the ids of fingers still down.
  for (std::int64_t& f : fingers_)
    if (f == finger) f = -1;
}

void SdlInput::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      Application::Quit();
      break;
    case SDL_WINDOWEVENT:
      if (e.window.windowID != window_.windowId()) break;
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          Application::Quit();
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          window_.MarkDamaged();
          SyncScreenSize();
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          // The flag lets a repeated minimise event pass without a second pause.
          if (!minimized_) pauseChange_ = minimized_ = true;
          break;
        case SDL_WINDOWEVENT_RESTORED:
          // SDL also sends this event when a maximised window returns to its normal size, which
          // must not count as a resume.
          if (minimized_) {
            minimized_ = false;
            pauseChange_ = false;
          }
          window_.MarkDamaged();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
          window_.MarkDamaged();
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Touches come as finger events; the left button is the pointer.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      // The release is converted and passed on like the press, so the pointer ends where the
      // button was let go.
      ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y), mouseX_, mouseY_);
      if (e.type == SDL_MOUSEBUTTONDOWN)
        PointerInput::Press(kMouse, {mouseX_, mouseY_});
      else
        PointerInput::Release(kMouse, {mouseX_, mouseY_});
      break;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), mouseX_, mouseY_);
      PointerInput::Move(kMouse, {mouseX_, mouseY_});
      break;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      // The precise value may be a fraction of a notch, as from a touchpad, and scrolls by that
      // fraction.
      float notches = e.wheel.preciseY;
      // A flipped direction means that the system has reversed the sign, so it is turned back
      // here.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      // The wheel event carries the pointer's place itself: an earlier motion may be stale.
      ToScreen(static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY), mouseX_,
               mouseY_);
      // A purely horizontal scroll has a y of 0 and sends nothing.
      if (notches != 0) PointerInput::Scroll({mouseX_, mouseY_}, notches * kScrollPerNotch);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Scaled straight to output pixels, without ToScreen: at a height of 1200, a finger at y
      // 0.25 lands at 900.
      int ow = 0, oh = 0;
      window_.OutputSize(ow, oh);
      // Finger points are fractions of the window, from its top-left.
      Vector2 at(e.tfinger.x * static_cast<float>(ow), (1 - e.tfinger.y) * static_cast<float>(oh));
      // Only a finger going down may take a new id; motion and release must find the one it
      // already has.
      int id = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) break;  // a finger that went down before the window had it
      if (e.type == SDL_FINGERDOWN) {
        PointerInput::Press(id, at);
      } else if (e.type == SDL_FINGERMOTION) {
        PointerInput::Move(id, at);
      } else {
        PointerInput::Release(id, at);
        // Freed after the release is passed on, so the id is not reused while the pointer still
        // holds it.
        ReleaseFinger(e.tfinger.fingerId);
      }
      break;
    }
    case SDL_TEXTINPUT:
      if (TextInput* input = TextInput::selection()) input->Insert(e.text.text);
      break;
    // SDL's text events carry typed characters but not these editing keys, so they are passed on
    // as control characters. Without a selected input both kinds of event are dropped.
    case SDL_KEYDOWN:
      if (TextInput* input = TextInput::selection()) {
        SDL_Keycode key = e.key.keysym.sym;
        if (key == SDLK_BACKSPACE) input->Insert("\b");
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) input->Insert("\n");
      }
      break;
    default:
      break;
  }
}

}  // namespace engine
