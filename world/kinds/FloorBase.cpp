/*
 * Placement creates the canvas and keeps neither actor nor item; removal only clears the tile.
 */
#include "world/kinds/FloorBase.h"

namespace varnos {

void FloorBase::OnCreateByItem(SceneObj* /*actor*/,
                               std::shared_ptr<const BagItemData> /*itemData*/) {
  CreateCanvas();
}

void FloorBase::DisappearTileMap() { ClearTile(); }

}  // namespace varnos
