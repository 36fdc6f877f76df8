/*
 * Replaces the shared mesh by a private copy once, then returns that copy.
 */
#include "platform/render/MeshFilter.h"

namespace engine {

std::shared_ptr<Mesh> MeshFilter::mesh() {
  if (!own_) {
    mesh_ = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>();
    own_ = true;
  }
  return mesh_;
}

}  // namespace engine
