/*
 * Enrols a collider with the physics system while it is enabled, and supplies the defaults that
 * concrete shapes build on.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsSystem.h"

namespace engine {

std::optional<float> Collider::Raycast(const Ray&, float, Vector3&) const { return std::nullopt; }

void Collider::Reflect(Fields& f) {
  Component::Reflect(f);
  f("isTrigger", isTrigger_);
}

void Collider::OnEnable() { PhysicsSystem::Get().Add(this); }

void Collider::OnDisable() {
  // Find may give null, in which case there is no list to leave.
  if (PhysicsSystem* s = PhysicsSystem::Find()) s->Remove(this);
}

}  // namespace engine
