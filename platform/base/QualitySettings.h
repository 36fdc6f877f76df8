#pragma once

namespace engine {

enum class ShadowProjection { CloseFit = 0, StableFit = 1 };

// The quality state the renderer would read. Nothing is drawn, so it is only kept.
class QualitySettings {
 public:
  static int pixelLightCount();
  static void SetPixelLightCount(int count);
  static int shadowCascades();
  static void SetShadowCascades(int cascades);
  static ShadowProjection shadowProjection();
  static void SetShadowProjection(ShadowProjection projection);
  static float shadowDistance();
  static void SetShadowDistance(float distance);
};

}  // namespace engine
