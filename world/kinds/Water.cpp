/*
 * Registers Water as a scene object kind; its behaviour is all FloorBase's.
 */
#include "world/kinds/Water.h"

#include "world/objects/SceneObjPool.h"

namespace varnos {

SCENE_OBJ_KIND(Water, Water);

}  // namespace varnos
