#pragma once

#include "world/objects/TileAssembly.h"

namespace varnos {

// A piece of layer 2 drawn as a map tile; taken away it clears its tile. The base of traps,
// springs, summoners and fire walls.
class Surface : public TileAssembly {
 public:
  void DisappearTileMap() override { ClearTile(); }
};

}  // namespace varnos
