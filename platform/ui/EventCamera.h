#pragma once

#include <cstdint>
#include <vector>

#include "platform/objects/Component.h"
#include "platform/ui/PointerInput.h"

namespace engine {

class Camera;

// Makes the camera on its object a UI camera: pointer input at screen points inside its view
// is delivered by a ray from it through the point, cast against the colliders of the layers it
// both draws and takes events from; of the objects hit the one on top by panel and widget depth
// receives the event. Cameras are asked by depth, the highest first; the first that hits wins.
// With `filterEvent` set, only objects belonging to a widget take events (bare colliders under a
// UI camera are passed over).
class EventCamera : public Component {
  ENGINE_COMPONENT(EventCamera, Component)
 public:
  // Every enabled UI camera, highest camera depth first.
  static const std::vector<EventCamera*>& list();
  // The one that takes events first, else nullptr; and its camera.
  static EventCamera* mainEventCamera();
  static Camera* mainCamera();
  // Asks the UI cameras in turn (the picker of PointerInput).
  static bool Pick(const Vector2& screen, PointerHit& hit, Ray& ray);

  std::uint32_t eventReceiverMask = 0xFFFFFFFFu;
  bool filterEvent = true;
  // How far rays reach; 0 or less: to the camera's far plane.
  float rangeDistance = -1;

  Camera* cachedCamera() const;
  // This camera's ray through a screen point and the hit on top, if any.
  bool Raycast(const Vector2& screen, PointerHit& hit, Ray& ray) const;

  void Reflect(Fields& f) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static void SortList();
  mutable std::vector<PointerHit> hits_;
};

}  // namespace engine
