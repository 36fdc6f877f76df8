#pragma once

#include <memory>

#include "platform/objects/Component.h"
#include "platform/render/Mesh.h"

namespace engine {

// Holds the mesh a MeshRenderer on the same object draws.
class MeshFilter final : public Component {
  ENGINE_COMPONENT(MeshFilter, Component)

 public:
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    own_ = false;
  }
  // The filter's own mesh: a copy of the shared one made on first use, or a new empty mesh.
  std::shared_ptr<Mesh> mesh();

 private:
  std::shared_ptr<Mesh> mesh_;
  bool own_ = false;
};

}  // namespace engine
