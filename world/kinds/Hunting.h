#pragma once

#include "world/objects/TileAssembly.h"

namespace varnos {

// A hunting mark; on layer 1 it lights its own tile. No SceneObjType names it.
class Hunting : public TileAssembly {
 public:
  void OnInit() override;
  bool IsProbability() const { return true; }
};

}  // namespace varnos
