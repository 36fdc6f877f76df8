#pragma once

#include "platform/base/Vector2.h"

namespace engine {

class GameObject;

// What a component hears of the pointer, on the object under it: press and release, a click
// (a release near where it was pressed), drags by a delta in UI units, the wheel, the pointer
// coming over it or leaving, and the selection (the last object pressed) arriving or leaving.
// Components take part by deriving from it as well as from Component.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPress(bool /*pressed*/) {}
  virtual void OnClick() {}
  virtual void OnDrag(const Vector2& /*delta*/) {}
  virtual void OnScroll(float /*delta*/) {}
  virtual void OnHover(bool /*over*/) {}
  virtual void OnSelect(bool /*selected*/) {}
};

}  // namespace engine
