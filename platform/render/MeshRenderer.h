#pragma once

#include "platform/base/Ref.h"
#include "platform/render/Renderer.h"

namespace engine {

class Mesh;
class MeshFilter;

// Draws the mesh of the MeshFilter on the same object, one material per sub-mesh.
class MeshRenderer final : public Renderer {
  ENGINE_COMPONENT(MeshRenderer, Renderer)

 public:
  // The filter's mesh, or nullptr.
  const Mesh* drawnMesh() const;
  Bounds localBounds() const override;

 private:
  // Found once: the draw asks for the mesh of every renderer in every view each frame.
  mutable Ref<MeshFilter> filter_;
};

}  // namespace engine
