#pragma once

#include <memory>

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace engine {

// Draws an actor model's mesh. Bones are not simulated: the mesh is drawn as it stands.
class SkinnedMeshRenderer final : public Renderer {
  ENGINE_COMPONENT(SkinnedMeshRenderer, Renderer)

 public:
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
  // Used while the mesh is unset: actor templates give the model's box.
  const Bounds& boundsHint() const { return boundsHint_; }
  void SetBoundsHint(const Bounds& b) { boundsHint_ = b; }
  Bounds localBounds() const override { return mesh_ ? mesh_->bounds() : boundsHint_; }

  void Reflect(Fields& f) override {
    Renderer::Reflect(f);
    f("boundsCenter", boundsHint_.center)("boundsExtents", boundsHint_.extents);
  }

 private:
  std::shared_ptr<Mesh> mesh_;
  Bounds boundsHint_{Vector3(0, 0.5f, 0), Vector3(1, 1, 1)};
};

}  // namespace engine
