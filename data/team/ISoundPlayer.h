#pragma once

#include <string_view>

#include "platform/objects/PerRuntime.h"

namespace varnos {

// Sound effects as the data layer plays them; the audio layer implements it and installs itself
// as the current player; without one nothing plays. Main thread only.
class ISoundPlayer {
 public:
  virtual ~ISoundPlayer() = default;
  virtual void PlaySound(std::string_view clipName, bool loop) = 0;
  // Stops every looping play of the clip.
  virtual void StopSound(std::string_view /*clipName*/) {}

  // The current runtime's one, or nullptr.
  static ISoundPlayer* current() {
    ISoundPlayer* const* found = current_.find();
    return found ? *found : nullptr;
  }
  static void SetCurrent(ISoundPlayer* player) { current_ = player; }

 private:
  static inline engine::PerRuntime<ISoundPlayer*> current_;
};

}  // namespace varnos
