#pragma once

#include <cstdint>
#include <optional>
#include <vector>

union SDL_Event;

namespace engine {

class SdlWindow;

// Hands the window's events to the client once a frame: mouse presses, moves, releases and
// wheel turns, touches and typed text reach the UI toolkit's input path (PointerInput, the
// selected TextInput) exactly as injected input does; a new window size reaches the screen
// size (and so the UI roots' resize notice); closing the window asks the application to quit.
// Minimising the window is the desktop's going to the background: it is reported as a pause,
// and bringing the window back as the resume.
class SdlInput {
 public:
  // Wheel notches are delivered as this much scroll each, the unit the scroll handlers expect.
  static constexpr float kScrollPerNotch = 0.1f;

  explicit SdlInput(SdlWindow& window);

  // Takes every waiting event; the screen size follows the window first.
  void Pump();
  // One event (tests script them).
  void Handle(const SDL_Event& e);
  // Reads the renderer's size into the runtime's screen size.
  void SyncScreenSize();
  // Whether the window went to the background (true) or came back (false) since the last call;
  // nothing when neither happened. The caller hands it to the runtime's pause.
  std::optional<bool> TakePauseChange();

 private:
  // A screen point (pixels from the bottom-left) of a window point.
  void ToScreen(float x, float y, float& sx, float& sy) const;
  int FingerId(std::int64_t finger, bool take);
  void ReleaseFinger(std::int64_t finger);

  SdlWindow& window_;
  std::vector<std::int64_t> fingers_;  // our id is the index; -1 marks a free slot
  float mouseX_ = 0;
  float mouseY_ = 0;
  bool minimized_ = false;
  std::optional<bool> pauseChange_;
};

}  // namespace engine
