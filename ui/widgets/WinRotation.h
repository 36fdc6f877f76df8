#pragma once

#include "platform/base/Vector3.h"
#include "platform/objects/Component.h"

namespace varnos {

// Sets its object's local rotation from the Euler angles rotationDir (degrees a second about x,
// y and z) times the game clock: recomputed each frame, not accumulated.
class WinRotation : public engine::Component {
  ENGINE_COMPONENT(WinRotation, engine::Component)

 public:
  engine::Vector3 rotationDir;

  void Reflect(engine::Fields& f) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Transform* mTran = nullptr;
};

}  // namespace varnos
