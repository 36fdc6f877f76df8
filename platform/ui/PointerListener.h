#pragma once

#include <any>
#include <functional>

#include "platform/objects/Component.h"
#include "platform/ui/PointerHandler.h"

namespace engine {

// Callbacks for the pointer notifications of one object, set from code: each receives the
// object, and `parameter` carries whatever its owner wants back. Nothing runs while the
// listener is disabled.
class PointerListener : public Component, public PointerHandler {
  ENGINE_COMPONENT(PointerListener, Component)
 public:
  using VoidCallback = std::function<void(GameObject*)>;
  using BoolCallback = std::function<void(GameObject*, bool)>;
  using VectorCallback = std::function<void(GameObject*, const Vector2&)>;
  using FloatCallback = std::function<void(GameObject*, float)>;

  // The listener on `go`, added when it has none.
  static PointerListener* Get(GameObject* go);

  std::any parameter;
  VoidCallback onClick;
  BoolCallback onPress;
  VectorCallback onDrag;
  FloatCallback onScroll;
  BoolCallback onHover;
  BoolCallback onSelect;

  void OnPress(bool pressed) override;
  void OnClick() override;
  void OnDrag(const Vector2& delta) override;
  void OnScroll(float delta) override;
  void OnHover(bool over) override;
  void OnSelect(bool selected) override;
};

}  // namespace engine
