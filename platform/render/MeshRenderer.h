#pragma once

#include "platform/render/Renderer.h"

namespace engine {

class Mesh;

// Draws the mesh of the MeshFilter on the same object, one material per sub-mesh.
class MeshRenderer final : public Renderer {
  ENGINE_COMPONENT(MeshRenderer, Renderer)

 public:
  // The filter's mesh, or nullptr.
  const Mesh* drawnMesh() const;
  Bounds localBounds() const override;
};

}  // namespace engine
