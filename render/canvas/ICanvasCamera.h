#pragma once

namespace engine {
class Camera;
class Object;
class Transform;
}  // namespace engine

namespace varnos {

// What the draw-order controller needs of the map's follow camera, which the map implements.
class ICanvasCamera {
 public:
  // The engine camera that films the map; nullptr when it has none.
  virtual engine::Camera* followCamera() = 0;
  // The zoom as orthographic pixels per meter.
  virtual float pixelsPerMeter() const = 0;
  // The transform whose changed flag tells that the view may have moved.
  virtual engine::Transform* cameraTransform() = 0;
  // The engine object whose life bounds this one, or nullptr when it outlives the controller.
  virtual engine::Object* lifeOwner() = 0;

 protected:
  ~ICanvasCamera() = default;
};

}  // namespace varnos
