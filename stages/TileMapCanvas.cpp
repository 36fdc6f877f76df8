/*
 * Takes the width and height from the sprite tile map on the same game object, both 0 without one,
 * and gives that object as life owner.
 */
#include "stages/TileMapCanvas.h"

#include "platform/objects/GameObject.h"
#include "world/tilemap/SpriteTileMap.h"

namespace varnos {

int TileMapCanvas::width() const {
  const SpriteTileMap* map = gameObject()->GetComponent<SpriteTileMap>();
  return map ? map->width : 0;
}

int TileMapCanvas::height() const {
  const SpriteTileMap* map = gameObject()->GetComponent<SpriteTileMap>();
  return map ? map->height : 0;
}

engine::Object* TileMapCanvas::lifeOwner() { return gameObject(); }

}  // namespace varnos
