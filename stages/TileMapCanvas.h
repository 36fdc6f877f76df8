#pragma once

#include "platform/objects/Component.h"
#include "render/canvas/ICanvasTileMap.h"

namespace varnos {

// The map's tile map as the draw-order controller sees it: a component beside the sprite tile
// map on the "TileMap" object, so that it lives exactly as long as that map.
class TileMapCanvas : public engine::Component, public ICanvasTileMap {
  ENGINE_COMPONENT(TileMapCanvas, engine::Component)

 public:
  int width() const override;
  int height() const override;
  engine::Object* lifeOwner() override;
};

}  // namespace varnos
