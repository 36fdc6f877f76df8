#pragma once

#include "platform/objects/Component.h"

namespace varnos {

// Spins its object about its own z axis at `speed` degrees a second of game time while
// autoRotate is set.
class Rotate : public engine::Component {
  ENGINE_COMPONENT(Rotate, engine::Component)

 public:
  bool autoRotate = false;
  float speed = -500;

  void Reflect(engine::Fields& f) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Transform* trans = nullptr;
};

}  // namespace varnos
