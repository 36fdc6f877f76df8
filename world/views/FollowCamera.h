#pragma once

#include <cstdint>
#include <functional>

#include "platform/base/Plane.h"
#include "platform/base/Rect.h"
#include "platform/base/Ref.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/objects/Component.h"
#include "platform/objects/RuntimeInstance.h"
#include "platform/objects/Transform.h"
#include "platform/render/Camera.h"
#include "platform/sprite/SpriteCamera.h"
#include "render/canvas/ICanvasCamera.h"

namespace varnos {

// The camera over the current map: it follows a target (the hero), glides to another target on
// request, zooms the toolkit camera and tells which stretch of the map plane is on screen. The
// move range keeps the view inside the map only when the view is set or the camera depth
// changes; the per-frame follow does not clamp.
class FollowCamera : public engine::Component, public ICanvasCamera {
  ENGINE_COMPONENT(FollowCamera, engine::Component)
 public:
  static constexpr float kSmoothTime = 0.2f;
  static constexpr float kGlideSpeed = 20;
  static constexpr float kZoomTime = 0.25f;
  static constexpr float kZoomInPixels = 60;
  static constexpr float kZoomOutPixels = 30;

  // The live instance of the current runtime, or nullptr.
  static FollowCamera* Instance() { return instance_.get(); }

  // Asked to supply the view again when the camera depth changed.
  std::function<void()> actionSetView;
  float moveSpeed = 1;
  engine::Ref<engine::Transform> target;
  engine::Transform* trans = nullptr;
  engine::Ref<engine::SpriteCamera> tkCamera;
  float zValue = 0;
  bool mbIsMoveToTarget = false;
  std::function<void()> toTargetComplete;
  std::int64_t mZoomInCurveID = 0;
  engine::Plane maxPlane;
  engine::Ref<engine::Transform> mapTrans;
  engine::Rect mapRect;
  engine::Vector3 mCurrentVelocity;
  engine::Vector3 mTargetPosition;

  // ICanvasCamera: the engine camera of the object (looked up once), the toolkit camera's zoom.
  engine::Camera* followCamera() override;
  float pixelsPerMeter() const override;
  engine::Transform* cameraTransform() override { return trans; }
  engine::Object* lifeOwner() override { return this; }

  void SetView(const engine::Plane& plane, engine::Transform* map, const engine::Rect& rect);
  // Jumps to the target at once.
  void SetTargetPositon();
  // The plane points seen at the screen's lower-left and upper-right corners; (0, 0, 0) where
  // there is no screen camera.
  void GetView(engine::Vector3& min, engine::Vector3& max);
  // The size of the view on a plane; (1, 1) without a screen camera.
  engine::Vector2 GetViewSize(const engine::Plane& plane);
  void CamerZoomIn(std::function<void()> complete);
  void CamerZoomOut(std::function<void()> complete);
  // Glides to an off-screen target; false (nothing changes) for the current target or one on
  // screen.
  bool FromToTarget(engine::Transform* newTarget, std::function<void()> complete);
  void SetCameraMoveRange();
  void UpdataPosition();

  void Reflect(engine::Fields& f) override;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void CheckDepth();
  void Zoom(float to, std::function<void()> complete);
  engine::Camera* screenCamera() const;

  engine::Ref<engine::Camera> mFollowCamera;
  bool cameraLooked_ = false;
  static inline engine::RuntimeInstance<FollowCamera> instance_;
};

}  // namespace varnos
