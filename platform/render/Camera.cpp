/*
 * Describes a view by its transform, lens and viewport, and converts points between world,
 * viewport (0 to 1) and screen pixels. The screen conversions go through viewport space, so
 * pixelRect and aspect shape them all. The matrices and the point conversions work out the same
 * view separately, so a change to the lens or its shift must be made in both. Cameras are listed
 * in the render system from Awake to OnDestroy, even while disabled, which is why the static
 * lookups filter the list.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Mathf.h"
#include "platform/objects/GameObject.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"

namespace engine {

namespace {
struct Frame {
  Vector3 position, right, up, forward;
};
// Takes position and rotation only, so scale on the object does not alter the conversions.
Frame FrameOf(const Transform* t) {
  Quaternion q = t->rotation();
  return {t->position(), q * Vector3::right(), q * Vector3::up(), q * Vector3::forward()};
}
}  // namespace

Camera* Camera::main() {
  RenderSystem* s = RenderSystem::Find();
  if (!s) return nullptr;
  Camera* best = nullptr;
  for (Camera* c : s->cameras()) {
    if (!c || !c->isActiveAndEnabled()) continue;
    // A flagged camera beats an unflagged one; between equals the lower depth wins, and on a tie
    // the one listed first stays. With no flagged camera the lowest depth is returned.
    if (!best || (c->mainCamera_ && !best->mainCamera_) ||
        (c->mainCamera_ == best->mainCamera_ && c->depth_ < best->depth_))
      best = c;
  }
  return best;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  if (RenderSystem* s = RenderSystem::Find())
    for (Camera* c : s->cameras())
      if (c && c->isActiveAndEnabled()) out.push_back(c);
  return out;
}

int Camera::allCamerasCount() { return static_cast<int>(allCameras().size()); }

bool Camera::Culls(int layer) const {
  // The range test comes first because shifting a 32-bit value by 32 or more, or by a negative
  // count, is undefined.
  return layer >= 0 && layer < 32 && (cullingMask_ >> layer & 1u) != 0;
}

Rect Camera::pixelRect() const {
  float w, h;
  if (target_) {
    w = static_cast<float>(target_->width());
    h = static_cast<float>(target_->height());
  } else {
    RenderSystem& s = RenderSystem::Get();
    w = static_cast<float>(s.screenWidth());
    h = static_cast<float>(s.screenHeight());
  }
  // The edges are clamped, not the size: x 0.5 with width 1 on a target 800 wide gives 400 pixels
  // starting at 400.
  float x0 = std::clamp(rect_.x, 0.0f, 1.0f), y0 = std::clamp(rect_.y, 0.0f, 1.0f);
  float x1 = std::clamp(rect_.xMax(), 0.0f, 1.0f), y1 = std::clamp(rect_.yMax(), 0.0f, 1.0f);
  return Rect(x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h);
}

// Rounds, since a product such as 99.9999 would lose a pixel if cut off.
int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
  // A value above 0 overrides the shape of the viewport; otherwise an empty viewport gives 1
  // instead of dividing by zero.
  if (aspect_ > 0) return aspect_;
  Rect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  const Transform* t = transform();
  // The camera looks along its positive z, while view space looks along negative z, hence the
  // flip. Unit scale keeps the object's own scale out of the view.
  return Matrix4x4::Scale(Vector3(1, 1, -1)) *
         Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
  float a = aspect();
  Matrix4x4 p = orthographic_ ? Matrix4x4::Ortho(-orthographicSize_ * a, orthographicSize_ * a,
                                                 -orthographicSize_, orthographicSize_, near_, far_)
                              : Matrix4x4::Perspective(fieldOfView_, a, near_, far_);
  if (lensShift_.x == 0 && lensShift_.y == 0) return p;
  // Moves the picture after projection: x' = x - 2 shift w, so that it holds for both kinds.
  return Matrix4x4::Translate(Vector3(-2 * lensShift_.x, -2 * lensShift_.y, 0)) * p;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& p) const {
  Frame f = FrameOf(transform());
  Vector3 d = p - f.position;
  float x = Vector3::Dot(d, f.right), y = Vector3::Dot(d, f.up), z = Vector3::Dot(d, f.forward);
  // In perspective the visible half height grows with distance: at 60 degrees and z 10 it is about
  // 5.77, so a point that far up lands at viewport y 1. Behind the camera it is negative, which
  // mirrors x and y; callers can tell by a negative z.
  float halfH =
      orthographic_ ? orthographicSize_ : std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad) * z;
  // A perspective point level with the camera has no projection, so the centre is returned instead
  // of dividing by zero.
  if (halfH == 0) return Vector3(0.5f, 0.5f, z);
  float halfW = halfH * aspect();
  return Vector3(x / (2 * halfW) + 0.5f - lensShift_.x, y / (2 * halfH) + 0.5f - lensShift_.y, z);
}

// Undoes WorldToViewportPoint, with v.z as the distance along forward. In perspective, z 0 gives
// the camera's position whatever x and y are.
Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
  Frame f = FrameOf(transform());
  float halfH =
      orthographic_ ? orthographicSize_ : std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad) * v.z;
  float halfW = halfH * aspect();
  return f.position + f.right * ((v.x - 0.5f + lensShift_.x) * 2 * halfW) +
         f.up * ((v.y - 0.5f + lensShift_.y) * 2 * halfH) + f.forward * v.z;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& p) const {
  Rect r = pixelRect();
  return Vector3(r.width > 0 ? (p.x - r.x) / r.width : 0, r.height > 0 ? (p.y - r.y) / r.height : 0,
                 p.z);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
  Rect r = pixelRect();
  return Vector3(r.x + v.x * r.width, r.y + v.y * r.height, v.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& p) const {
  return ViewportToScreenPoint(WorldToViewportPoint(p));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& p) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(p));
}

Ray Camera::ViewportPointToRay(const Vector3& v) const {
  // Rays start on the near plane. Orthographic ones all run parallel to forward, while perspective
  // ones spread out from the camera's position.
  Vector3 origin = ViewportToWorldPoint(Vector3(v.x, v.y, near_));
  if (orthographic_) return Ray(origin, transform()->forward());
  return Ray(origin, origin - transform()->position());
}

Ray Camera::ScreenPointToRay(const Vector3& p) const {
  return ViewportPointToRay(ScreenToViewportPoint(p));
}

void Camera::Render() { RenderSystem::Get().RenderCamera(*this, true); }

void Camera::Reflect(Fields& f) {
  Component::Reflect(f);
  f("orthographic", orthographic_)("orthographicSize", orthographicSize_);
  f("fieldOfView", fieldOfView_)("nearClipPlane", near_)("farClipPlane", far_)("depth", depth_);
  f("mainCamera", mainCamera_)("cullingMask", cullingMask_)("clearFlags", clearFlags_);
  f("backgroundColor", backgroundColor_)("rect", rect_)("lensShift", lensShift_);
}

void Camera::Awake() { RenderSystem::Get().Add(this); }

void Camera::OnDestroy() {
  // Uses Find, since the render system may already be gone when the camera is destroyed.
  if (RenderSystem* s = RenderSystem::Find()) s->Remove(this);
}

}  // namespace engine
