/*
 * Steps a local position towards a target each frame and shifts a panel's clip offset back by the
 * same distance, until arrival switches the component off.
 */
#include "platform/ui/SpringMover.h"

#include "platform/objects/GameObject.h"
#include "platform/objects/Time.h"
#include "platform/ui/WidgetMath.h"
#include "platform/ui/WidgetPanel.h"

namespace engine {

SpringMover* SpringMover::Begin(GameObject* go, const Vector3& position, float s) {
  if (!go) return nullptr;
  auto* sp = go->GetOrAddComponent<SpringMover>();
  sp->target = position;
  sp->strength = s;
  sp->onFinished = nullptr;
  sp->SetEnabled(true);
  return sp;
}

void SpringMover::Update() { Advance(Time::unscaledDeltaTime()); }

void SpringMover::Advance(float deltaTime) {
  Transform* t = transform();
  Vector3 before = t->localPosition();
  Vector3 after = WidgetMath::SpringLerp(before, target, strength, deltaTime);
  // Closer than 0.01 units counts as arrival, and the position then snaps to the target so that no
  // remainder is left.
  bool arrived = (after - target).sqrMagnitude() < 0.01f * 0.01f;
  if (arrived) after = target;
  t->SetLocalPosition(after);
  if (auto* panel = gameObject()->GetComponent<WidgetPanel>()) {
    Vector3 d = after - before;
    panel->SetClipOffset(panel->clipOffset() - Vector2(d.x, d.y));
  }
  if (arrived) {
    SetEnabled(false);
    if (onFinished) {
      // Runs a copy, after disabling, because the callback may call Begin on this object, which
      // clears onFinished and enables the mover again.
      auto done = onFinished;
      done();
    }
  }
}

void SpringMover::Reflect(Fields& f) {
  Component::Reflect(f);
  f("target", target)("strength", strength);
}

}  // namespace engine
