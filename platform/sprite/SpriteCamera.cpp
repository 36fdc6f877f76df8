/*
 * Turns the stored projection, origin and scale into settings of the Camera on the same object.
 * The setters, Awake and LateUpdate all end in UpdateCameraMatrices, which does nothing when the
 * object has no Camera.
 */
#include "platform/sprite/SpriteCamera.h"

#include <algorithm>

#include "platform/objects/GameObject.h"
#include "platform/render/Camera.h"

namespace engine {

void SpriteCamera::SetProjection(SpriteCameraProjection p) {
  projection_ = p;
  UpdateCameraMatrices();
}

void SpriteCamera::SetOrthographicOrigin(SpriteCameraOrigin o) {
  origin_ = o;
  UpdateCameraMatrices();
}

void SpriteCamera::SetPixelsPerMeter(float ppm) {
  pixelsPerMeter_ = std::max(ppm, kMinPixelsPerMeter);
  UpdateCameraMatrices();
}

Camera* SpriteCamera::screenCamera() const { return GetComponent<Camera>(); }

void SpriteCamera::UpdateCameraMatrices() const {
  Camera* c = screenCamera();
  if (!c) return;
  if (projection_ == SpriteCameraProjection::Perspective) {
    c->SetOrthographic(false);
    // Clears the half-view shift that a BottomLeft origin may have left on the camera.
    c->SetLensShift(Vector2(0, 0));
    return;
  }
  c->SetOrthographic(true);
  // A view 720 pixels high at 100 pixels per meter gets 720 / 200 = 3.6.
  c->SetOrthographicSize(static_cast<float>(c->pixelHeight()) / (2 * pixelsPerMeter_));
  c->SetLensShift(origin_ == SpriteCameraOrigin::BottomLeft ? Vector2(0.5f, 0.5f) : Vector2(0, 0));
}

void SpriteCamera::Awake() {
  // Reflect fills the field directly, past the clamp in SetPixelsPerMeter.
  pixelsPerMeter_ = std::max(pixelsPerMeter_, kMinPixelsPerMeter);
  UpdateCameraMatrices();
}

void SpriteCamera::LateUpdate() { UpdateCameraMatrices(); }

void SpriteCamera::Reflect(Fields& f) {
  Component::Reflect(f);
  f("projection", projection_)("orthographicOrigin", origin_)("pixelsPerMeter", pixelsPerMeter_);
}

}  // namespace engine
