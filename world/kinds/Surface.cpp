/*
 * Only registers the kind; its one override stands in the class body.
 */
#include "world/kinds/Surface.h"

#include "world/objects/SceneObjPool.h"

namespace varnos {

SCENE_OBJ_KIND(Surface, Surface);

}  // namespace varnos
