#pragma once

#include <memory>

#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"

namespace engine {

// The triangles of a mesh (both faces) in the object's space.
class MeshCollider final : public Collider {
  ENGINE_COMPONENT(MeshCollider, Collider)

 public:
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); }

  Bounds bounds() const override;
  std::optional<float> Raycast(const Ray& ray, float maxDistance, Vector3& normal) const override;

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
