/*
 * Moves a camera towards a target once per frame and can hold it inside a map rectangle.
 * UpdataPosition first lets CheckDepth react to a changed z, then picks a goal: a constant-speed
 * step while a glide started by FromToTarget runs, otherwise the target itself, approached by
 * smooth damping. SetView stores the plane, map and rectangle that the range and view calculations
 * read. Zooming runs as a separate curve on the toolkit camera.
 */
#include "world/views/FollowCamera.h"

#include <cmath>
#include <memory>

#include "core/curves/Curve.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Time.h"
#include "platform/render/Screen.h"

namespace varnos {

void FollowCamera::Reflect(engine::Fields& f) {
  Component::Reflect(f);
  f("moveSpeed", moveSpeed);
}

void FollowCamera::Awake() {
  instance_ = engine::Ref<FollowCamera>(this);
  tkCamera = gameObject()->GetComponent<engine::SpriteCamera>();
  trans = transform();
  // The starting depth counts as known, so CheckDepth reacts only once z differs from it.
  zValue = trans->position().z;
  // Zooming in and zooming out both run under this one curve id.
  mZoomInCurveID = Curve::GenerInstanceID();
}

void FollowCamera::LateUpdate() { UpdataPosition(); }

engine::Camera* FollowCamera::followCamera() {
  // The flag, not the reference, records the lookup, so a failed search is not repeated either.
  if (!cameraLooked_) {
    mFollowCamera = gameObject()->GetComponent<engine::Camera>();
    cameraLooked_ = true;
  }
  return mFollowCamera.get();
}

float FollowCamera::pixelsPerMeter() const { return tkCamera ? tkCamera->pixelsPerMeter() : 0.0f; }

engine::Camera* FollowCamera::screenCamera() const {
  return tkCamera ? tkCamera->screenCamera() : nullptr;
}

void FollowCamera::SetView(const engine::Plane& plane, engine::Transform* map,
                           const engine::Rect& rect) {
  maxPlane = plane;
  mapTrans = map;
  mapRect = rect;
  SetCameraMoveRange();
}

engine::Vector2 FollowCamera::GetViewSize(const engine::Plane& plane) {
  engine::Camera* camera = screenCamera();
  if (!camera) return {1, 1};
  engine::Vector3 first(0, 0, 0);
  engine::Vector3 second(1, 1, 0);
  // Each viewport corner is replaced by the plane point it sees. A ray that misses the plane
  // leaves its corner as it was, so two misses give a size of (1, 1).
  for (engine::Vector3* p : {&first, &second}) {
    engine::Ray ray = camera->ViewportPointToRay(*p);
    float enter = 0;
    if (plane.Raycast(ray, enter)) *p = ray.GetPoint(enter);
  }
  return {second.x - first.x, second.y - first.y};
}

void FollowCamera::GetView(engine::Vector3& min, engine::Vector3& max) {
  min = engine::Vector3(0, 0, 0);
  max = engine::Vector3(0, 0, 0);
  engine::Camera* camera = screenCamera();
  if (!camera) return;
  float enter = 0;
  engine::Ray low = camera->ViewportPointToRay(engine::Vector3(0, 0, 0));
  if (maxPlane.Raycast(low, enter)) min = low.GetPoint(enter);
  engine::Ray high = camera->ViewportPointToRay(engine::Vector3(1, 1, 0));
  if (maxPlane.Raycast(high, enter)) max = high.GetPoint(enter);
}

void FollowCamera::SetCameraMoveRange() {
  if (!tkCamera || !mapTrans || !trans) return;
  engine::Vector2 size = GetViewSize(maxPlane);
  float z = mapTrans->position().z;
  engine::Vector3 min;
  engine::Vector3 max;
  // With a centred origin the camera keeps half a view from each edge, otherwise its position is
  // taken as the view's lower-left corner. For a map from 0 to 100 and a view 20 wide, x may run
  // from 10 to 90 in the first case and from 0 to 80 in the second.
  if (tkCamera->projection() == engine::SpriteCameraProjection::Perspective ||
      tkCamera->orthographicOrigin() == engine::SpriteCameraOrigin::Center) {
    min = {mapRect.xMin() + size.x / 2, mapRect.yMin() + size.y / 2, z};
    max = {mapRect.xMax() - size.x / 2, mapRect.yMax() - size.y / 2, z};
  } else {
    min = {mapRect.xMin(), mapRect.yMin(), z};
    max = {mapRect.xMax() - size.x, mapRect.yMax() - size.y, z};
  }
  // The lower bound is tested first: where the map is narrower than the view (min > max) the
  // camera ends at the minimum when it lay below it, else at the maximum.
  mTargetPosition = trans->position();
  if (mTargetPosition.x < min.x)
    mTargetPosition.x = min.x;
  else if (mTargetPosition.x > max.x)
    mTargetPosition.x = max.x;
  if (mTargetPosition.y < min.y)
    mTargetPosition.y = min.y;
  else if (mTargetPosition.y > max.y)
    mTargetPosition.y = max.y;
  trans->SetPosition(mTargetPosition);
}

void FollowCamera::CheckDepth() {
  float z = trans->position().z;
  if (z == zValue) return;
  // The callback comes before the clamping, so that a view it supplies through SetView is the one
  // the range is computed from.
  if (actionSetView) actionSetView();
  SetCameraMoveRange();
  // Read again from the transform, so a depth changed by the callback does not count as new in the
  // next frame.
  zValue = trans->position().z;
}

void FollowCamera::UpdataPosition() {
  if (!trans) return;
  CheckDepth();
  if (!target) return;
  engine::Vector3 here = trans->position();
  engine::Vector3 goal = target->position();
  if (mbIsMoveToTarget) {
    engine::Vector2 d(goal.x - here.x, goal.y - here.y);
    // The distance covered this frame: at speed 20 and a frame of 0.05 seconds it is 1, so a
    // target 5 away gets a step of 1 and one 0.5 away is reached.
    float reach = moveSpeed * engine::Time::deltaTime();
    engine::Vector2 step = d.normalized() * reach;
    // Against the step's length, not the normalised step's: a remainder too short to normalise
    // would otherwise never arrive.
    if (d.sqrMagnitude() <= reach * reach) {
      mTargetPosition = {goal.x, goal.y, here.z};
      // Cleared before the callback, because FromToTarget sets it again when the callback starts
      // another glide; clearing it afterwards would cancel that glide.
      mbIsMoveToTarget = false;
      if (toTargetComplete) {
        // Called once: the callback may start the next glide.
        auto complete = std::move(toTargetComplete);
        toTargetComplete = nullptr;
        complete();
      }
    } else {
      mTargetPosition = {here.x + step.x, here.y + step.y, here.z};
    }
  } else {
    mTargetPosition = {goal.x, goal.y, here.z};
  }
  if (mTargetPosition == here) return;
  // Glide steps are placed exactly, since damping would spoil their constant speed. On arrival the
  // flag is already down, so the last remainder is damped like ordinary following.
  if (mbIsMoveToTarget) {
    trans->SetPosition(mTargetPosition);
  } else {
    trans->SetPosition(engine::Vector3::SmoothDamp(
        here, mTargetPosition, mCurrentVelocity, kSmoothTime, INFINITY, engine::Time::deltaTime()));
  }
}

void FollowCamera::SetTargetPositon() {
  if (!trans) return;
  // Has to run first, because its clamping may move the camera and overwrite mTargetPosition. The
  // jump below is then the final position and is not clamped.
  CheckDepth();
  if (!target) return;
  engine::Vector3 goal = target->position();
  mTargetPosition = {goal.x, goal.y, trans->position().z};
  trans->SetPosition(mTargetPosition);
}

// When this returns false, the callback is neither stored nor called, so the caller must carry on
// by itself. Without an engine camera the screen test is skipped and the glide starts for a
// visible target too.
bool FollowCamera::FromToTarget(engine::Transform* newTarget, std::function<void()> complete) {
  if (newTarget == target.get()) return false;
  engine::Camera* camera = followCamera();
  if (camera && newTarget) {
    engine::Vector3 p = camera->WorldToScreenPoint(newTarget->position());
    if (p.x >= 0 && p.y > 0 && p.x <= static_cast<float>(engine::Screen::width()) &&
        p.y <= static_cast<float>(engine::Screen::height()))
      return false;
  }
  mbIsMoveToTarget = true;
  toTargetComplete = std::move(complete);
  // Ordinary following does not read moveSpeed, so replacing the reflected value affects glides
  // alone.
  moveSpeed = kGlideSpeed;
  target = newTarget;
  return true;
}

void FollowCamera::Zoom(float to, std::function<void()> complete) {
  if (!tkCamera) return;
  // The curve's setter holds its own reference instead of this object, and checks it at each step
  // in case the camera is gone before the curve ends.
  engine::Ref<engine::SpriteCamera> camera = tkCamera;
  // Starts from the present zoom rather than a fixed one, so a zoom requested halfway through
  // another continues without a jump.
  Curve::StartCurve(
      gameObject(), mZoomInCurveID, Ease::Type::Linear, camera->pixelsPerMeter(), to, kZoomTime,
      [camera](float value) {
        if (camera) camera->SetPixelsPerMeter(value);
      },
      [done = std::move(complete)] {
        if (done) done();
      });
}

void FollowCamera::CamerZoomIn(std::function<void()> complete) {
  Zoom(kZoomInPixels, std::move(complete));
}

void FollowCamera::CamerZoomOut(std::function<void()> complete) {
  Zoom(kZoomOutPixels, std::move(complete));
}

}  // namespace varnos
