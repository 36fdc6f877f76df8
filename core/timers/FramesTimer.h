#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <variant>

#include "platform/objects/Component.h"
#include "platform/objects/Routine.h"

namespace varnos {

// A routine that waits (frames, seconds, the end of the frame or one frame) and then calls
// back, unless it was stopped or its owner is no longer active. Hand the routine to an engine
// object to run it.
class FramesTimer {
 public:
  struct WaitForFrames {
    std::int32_t frames = 0;
  };
  // Nothing waits one frame.
  using Wait = std::variant<std::monostate, WaitForFrames, engine::WaitSeconds,
                            engine::WaitRealSeconds, engine::EndOfFrame>;

  // Set before the wait ends, the callback does not run.
  bool stop = false;

  static Wait MakeWaitForFrames(std::int32_t frames) { return WaitForFrames{frames}; }
  // The owner is a component or nothing; it is active when it exists, is enabled and its object
  // is active itself.
  static engine::Routine Start(std::shared_ptr<FramesTimer> timer, engine::Component* owner,
                               Wait waitFor, std::function<void()> callback);

 private:
  static engine::Routine Run(std::shared_ptr<FramesTimer> timer,
                             engine::Ref<engine::Component> owner, bool hasOwner, Wait waitFor,
                             std::function<void()> callback);
};

}  // namespace varnos
