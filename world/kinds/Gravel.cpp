/*
 * A knock destroys the piece and reports success whatever the destruction returned.
 */
#include "world/kinds/Gravel.h"

#include "world/objects/SceneObjPool.h"

namespace varnos {

SCENE_OBJ_KIND(Gravel, Gravel);

bool Gravel::Knock() {
  DestroyOneself();
  return true;
}

}  // namespace varnos
