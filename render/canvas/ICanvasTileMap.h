#pragma once

namespace engine {
class Object;
}

namespace varnos {

// What the draw-order controller needs of the scene's sprite tile map, which the map implements.
class ICanvasTileMap {
 public:
  // In cells.
  virtual int width() const = 0;
  virtual int height() const = 0;
  // The engine object whose life bounds this one, or nullptr when it outlives the controller.
  virtual engine::Object* lifeOwner() = 0;

 protected:
  ~ICanvasTileMap() = default;
};

}  // namespace varnos
