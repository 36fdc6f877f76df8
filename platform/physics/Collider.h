#pragma once

#include <optional>

#include "platform/base/Bounds.h"
#include "platform/base/Ray.h"
#include "platform/objects/Component.h"
#include "platform/objects/Transform.h"

namespace engine {

// Base of the colliders: answers ray casts and takes part in the trigger pass while enabled.
class Collider : public Component {
  ENGINE_COMPONENT(Collider, Component)

 public:
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool t) { isTrigger_ = t; }
  // World-space box around the collider.
  virtual Bounds bounds() const { return Bounds(transform()->position(), Vector3()); }
  // Distance along the ray to the first hit within maxDistance, and the world-space normal there.
  virtual std::optional<float> Raycast(const Ray& ray, float maxDistance, Vector3& normal) const;

  void Reflect(Fields& f) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsSystem;
  bool isTrigger_ = false;
  std::int32_t physicsSlot_ = -1;
  std::uint64_t physicsSeq_ = 0;
};

}  // namespace engine
