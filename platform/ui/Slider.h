#pragma once

#include "platform/ui/PointerHandler.h"
#include "platform/ui/ProgressBar.h"

namespace engine {

// A progress bar the player sets: pressing or dragging on it (or its thumb) moves the value to
// the point under the pointer.
class Slider : public ProgressBar, public PointerHandler {
  ENGINE_COMPONENT(Slider, ProgressBar)
 public:
  void OnPress(bool pressed) override;
  void OnDrag(const Vector2& delta) override;
};

}  // namespace engine
