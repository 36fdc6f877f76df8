#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/EnumInfo.h"
#include "platform/base/Matrix4x4.h"
#include "platform/base/Ray.h"
#include "platform/base/Rect.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/objects/Component.h"

namespace engine {

class RenderTexture;

ENGINE_ENUM(CameraClearFlags, std::uint8_t, Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4)

// A view of the world. It looks along its transform's forward (+z) axis with up as up. Screen
// points are pixels from the bottom-left of the camera's target (the screen, or its target
// texture); viewport points run from 0 to 1 over the camera's rect; a point's z is its distance
// in front of the camera. The runtime renders every enabled camera once a frame, by depth.
class Camera final : public Component {
  ENGINE_COMPONENT(Camera, Component)

 public:
  // The enabled camera marked as main (lowest depth first), else the enabled one of lowest depth.
  static Camera* main();
  static std::vector<Camera*> allCameras();
  static int allCamerasCount();

  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool o) { orthographic_ = o; }
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float s) { orthographicSize_ = s; }
  float fieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float f) { fieldOfView_ = f; }
  float nearClipPlane() const { return near_; }
  void SetNearClipPlane(float n) { near_ = n; }
  float farClipPlane() const { return far_; }
  void SetFarClipPlane(float f) { far_ = f; }
  float depth() const { return depth_; }
  void SetDepth(float d) { depth_ = d; }
  bool isMainCamera() const { return mainCamera_; }
  void SetMainCamera(bool m) { mainCamera_ = m; }

  std::uint32_t cullingMask() const { return cullingMask_; }
  void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
  bool Culls(int layer) const;  // true when the layer is drawn

  CameraClearFlags clearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags f) { clearFlags_ = f; }
  const Color& backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(const Color& c) { backgroundColor_ = c; }

  // Normalized viewport rectangle on the target.
  const Rect& rect() const { return rect_; }
  void SetRect(const Rect& r) { rect_ = r; }
  RenderTexture* targetTexture() const { return target_; }
  void SetTargetTexture(RenderTexture* t) { target_ = t; }

  // The target's size (screen or texture) times the rect, in pixels.
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  // Width over height: the value set, else the pixel rect's.
  float aspect() const;
  // Where the view sits around the camera's axis, in view sizes: (0, 0) centres it, (0.5, 0.5)
  // puts the camera at the view's lower-left corner.
  Vector2 lensShift() const { return lensShift_; }
  void SetLensShift(Vector2 shift) { lensShift_ = shift; }
  void SetAspect(float a) { aspect_ = a; }
  void ResetAspect() { aspect_ = 0; }

  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 projectionMatrix() const;

  Vector3 WorldToViewportPoint(const Vector3& p) const;
  Vector3 ViewportToWorldPoint(const Vector3& p) const;
  Vector3 WorldToScreenPoint(const Vector3& p) const;
  Vector3 ScreenToWorldPoint(const Vector3& p) const;
  Vector3 ScreenToViewportPoint(const Vector3& p) const;
  Vector3 ViewportToScreenPoint(const Vector3& p) const;
  // From the near plane through the point.
  Ray ViewportPointToRay(const Vector3& p) const;
  Ray ScreenPointToRay(const Vector3& p) const;

  // Draws this camera now (to the back end), whether enabled or not.
  void Render();

  void Reflect(Fields& f) override;

 protected:
  // Known to the runtime from waking to destruction, so that a released target texture is
  // cleared from disabled cameras too.
  void Awake() override;
  void OnDestroy() override;

 private:
  friend class RenderSystem;
  bool orthographic_ = false;
  float orthographicSize_ = 5;
  float fieldOfView_ = 60;
  float near_ = 0.3f;
  float far_ = 1000;
  float depth_ = 0;
  bool mainCamera_ = false;
  std::uint32_t cullingMask_ = 0xFFFFFFFFu;
  CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
  Color backgroundColor_{0.19f, 0.3f, 0.47f, 1};
  Rect rect_{0, 0, 1, 1};
  RenderTexture* target_ = nullptr;
  float aspect_ = 0;
  Vector2 lensShift_;
  std::uint64_t cameraSeq_ = 0;
};

}  // namespace engine
