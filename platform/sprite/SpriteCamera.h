#pragma once

#include <cstdint>

#include "platform/base/EnumInfo.h"
#include "platform/objects/Component.h"

namespace engine {

class Camera;

ENGINE_ENUM(SpriteCameraProjection, std::uint8_t, Orthographic = 0, Perspective = 1)
// Where the camera's position falls in an orthographic view.
ENGINE_ENUM(SpriteCameraOrigin, std::uint8_t, BottomLeft = 0, Center = 1)

// The toolkit's camera settings over the engine camera on the same object (its screen camera):
// an orthographic view shows pixelsPerMeter screen pixels per world unit, so its half height is
// pixelHeight / (2 pixelsPerMeter), with the camera at the view's centre or lower-left corner; a
// perspective view keeps the engine camera's field of view. Applied when a setting changes and
// again in each LateUpdate, so that a resized screen keeps the scale.
class SpriteCamera final : public Component {
  ENGINE_COMPONENT(SpriteCamera, Component)

 public:
  static constexpr float kMinPixelsPerMeter = 0.001f;

  SpriteCameraProjection projection() const { return projection_; }
  void SetProjection(SpriteCameraProjection p);
  SpriteCameraOrigin orthographicOrigin() const { return origin_; }
  void SetOrthographicOrigin(SpriteCameraOrigin o);
  float pixelsPerMeter() const { return pixelsPerMeter_; }
  // At least kMinPixelsPerMeter.
  void SetPixelsPerMeter(float ppm);

  // The engine camera on the same object, or nullptr.
  Camera* screenCamera() const;
  // Pushes the settings into the screen camera now.
  void UpdateCameraMatrices() const;

  void Reflect(Fields& f) override;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  SpriteCameraProjection projection_ = SpriteCameraProjection::Orthographic;
  SpriteCameraOrigin origin_ = SpriteCameraOrigin::Center;
  float pixelsPerMeter_ = 100;
};

}  // namespace engine
