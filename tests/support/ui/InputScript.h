#pragma once

#include "platform/ui/PointerInput.h"

namespace engine::testing {

// Taps and drags at screen points, as a finger would.
inline void Tap(const Vector2& at, int id = 0) {
  PointerInput::Press(id, at);
  PointerInput::Release(id, at);
}

// Presses at `from`, moves to `to` in `steps` equal moves, and releases there.
inline void Drag(const Vector2& from, const Vector2& to, int steps = 4, int id = 0) {
  PointerInput::Press(id, from);
  for (int i = 1; i <= steps; ++i)
    PointerInput::Move(id,
                       from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
  PointerInput::Release(id, to);
}

}  // namespace engine::testing
