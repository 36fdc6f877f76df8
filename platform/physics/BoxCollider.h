#pragma once

#include "platform/physics/Collider.h"

namespace engine {

// A box in the object's space (centre and size), turned and scaled with the object.
class BoxCollider final : public Collider {
  ENGINE_COMPONENT(BoxCollider, Collider)

 public:
  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& c) { center_ = c; }
  const Vector3& size() const { return size_; }
  void SetSize(const Vector3& s) { size_ = s; }

  Bounds bounds() const override;
  std::optional<float> Raycast(const Ray& ray, float maxDistance, Vector3& normal) const override;
  void Reflect(Fields& f) override;

 private:
  Vector3 center_;
  Vector3 size_{1, 1, 1};
};

}  // namespace engine
