#pragma once

#include "world/objects/TileAssembly.h"

namespace varnos {

// The base of the ground tiles of layer 1: placed by an item it writes its tile, and taken away
// it clears it.
class FloorBase : public TileAssembly {
 public:
  void OnCreateByItem(SceneObj* actor, std::shared_ptr<const BagItemData> itemData) override;
  void DisappearTileMap() override;
};

}  // namespace varnos
