#pragma once

#include <string_view>

namespace varnos {

// Sound effects as the data layer plays them; the audio layer implements it and installs itself
// as the current player; without one nothing plays. Main thread only.
class ISoundPlayer {
 public:
  virtual ~ISoundPlayer() = default;
  virtual void PlaySound(std::string_view clipName, bool loop) = 0;

  static ISoundPlayer* current() { return current_; }
  static void SetCurrent(ISoundPlayer* player) { current_ = player; }

 private:
  static inline ISoundPlayer* current_ = nullptr;
};

}  // namespace varnos
