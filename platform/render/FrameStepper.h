#pragma once

#include <cstdint>

namespace engine {

// Something the render step advances by game time once a frame (animations, animators, particle
// systems, sprite animators): it enrolls with RenderSystem::AddStepper while enabled.
class FrameStepper {
 public:
  virtual void StepFrame(float deltaTime) = 0;

 protected:
  FrameStepper() = default;
  FrameStepper(const FrameStepper&) {}
  FrameStepper& operator=(const FrameStepper&) { return *this; }
  ~FrameStepper() = default;

 private:
  friend class RenderSystem;
  std::int32_t stepSlot_ = -1;
};

}  // namespace engine
