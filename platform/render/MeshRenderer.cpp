/*
 * Looks the mesh up through the object's MeshFilter on each call, so a swapped mesh is seen at
 * once; without one the bounds are default.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/objects/GameObject.h"
#include "platform/render/MeshFilter.h"

namespace engine {

const Mesh* MeshRenderer::drawnMesh() const {
  MeshFilter* filter = GetComponent<MeshFilter>();
  return filter ? filter->sharedMesh().get() : nullptr;
}

Bounds MeshRenderer::localBounds() const {
  const Mesh* mesh = drawnMesh();
  return mesh ? mesh->bounds() : Bounds();
}

}  // namespace engine
