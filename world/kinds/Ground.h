#pragma once

#include "world/objects/TileAssembly.h"

namespace varnos {

// A ground piece (any layer but 3) whose exit clears its tile after the delay and destroys it.
// No SceneObjType names it: a map feature places it.
class Ground : public TileAssembly {
 public:
  void Explode(float delay, AreaCloseType type, Complete complete) override;
};

}  // namespace varnos
