#pragma once

#include "platform/base/Delegate.h"

namespace engine {
class Object;
}

namespace varnos {

// What a canvas needs of the map object it follows; the map's scene objects implement it.
class ICanvasSceneObj {
 public:
  // (object, previous xPos, previous yPos), raised after the object's cell changed.
  using CoordinateChange = engine::Action<ICanvasSceneObj*, int, int>;

  virtual int xPos() const = 0;
  virtual int yPos() const = 0;
  virtual CoordinateChange& actionCoordinateChange() = 0;
  // The engine object whose life bounds this one, or nullptr when it outlives its canvases.
  virtual engine::Object* lifeOwner() = 0;

 protected:
  ~ICanvasSceneObj() = default;
};

}  // namespace varnos
