/*
 * Spins its object by the clock: rotationDir (0, 0, 90) at time 3 gives 270 degrees about z, once
 * Start has cached the transform.
 */
#include "ui/widgets/WinRotation.h"

#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"

namespace varnos {

void WinRotation::Reflect(engine::Fields& f) {
  Component::Reflect(f);
  f("rotationDir", rotationDir);
}

void WinRotation::Start() { mTran = transform(); }

void WinRotation::Update() {
  if (!mTran) return;
  mTran->SetLocalRotation(engine::Quaternion::Euler(rotationDir * engine::Time::time()));
}

}  // namespace varnos
