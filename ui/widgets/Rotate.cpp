/*
 * Keeps the object's transform from start-up and turns it each frame; with speed -500 a frame of
 * 0.02 seconds turns it by -10 degrees.
 */
#include "ui/widgets/Rotate.h"

#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"

namespace varnos {

void Rotate::Reflect(engine::Fields& f) {
  Component::Reflect(f);
  f("autoRotate", autoRotate)("speed", speed);
}

void Rotate::Start() { trans = transform(); }

void Rotate::Update() {
  if (!autoRotate || !trans) return;
  trans->Rotate({0, 0, speed * engine::Time::deltaTime()});
}

}  // namespace varnos
