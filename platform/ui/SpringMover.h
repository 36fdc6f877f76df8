#pragma once

#include <functional>

#include "platform/base/Vector3.h"
#include "platform/objects/Component.h"

namespace engine {

// Moves its object's local position towards a target with a spring, in real time. On a panel's
// object it shifts the clip offset the other way, so that the clip region stays where it is on
// screen while the content moves. Disables itself on arrival and then calls onFinished.
class SpringMover : public Component {
  ENGINE_COMPONENT(SpringMover, Component)
 public:
  Vector3 target;
  float strength = 10;
  std::function<void()> onFinished;

  // Gets or adds the mover on `go` and starts it; the arrival callback is cleared.
  static SpringMover* Begin(GameObject* go, const Vector3& position, float strength);

  // One step of `deltaTime` seconds (Update steps by the real frame time).
  void Advance(float deltaTime);
  void Reflect(Fields& f) override;

 protected:
  void Update() override;
};

}  // namespace engine
