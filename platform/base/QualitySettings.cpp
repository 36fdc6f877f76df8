/*
 * Holds quality values in file-level variables shared by the whole process and hands them back as
 * they were set. The setters check no range and take no lock, so a negative distance is kept as
 * given.
 */
#include "platform/base/QualitySettings.h"

namespace engine {
namespace {

int gPixelLightCount = 0;
int gShadowCascades = 0;
// Starts as StableFit, while the numeric settings start at 0.
ShadowProjection gShadowProjection = ShadowProjection::StableFit;
float gShadowDistance = 0.0f;

}  // namespace

int QualitySettings::pixelLightCount() { return gPixelLightCount; }
void QualitySettings::SetPixelLightCount(int count) { gPixelLightCount = count; }
int QualitySettings::shadowCascades() { return gShadowCascades; }
void QualitySettings::SetShadowCascades(int cascades) { gShadowCascades = cascades; }
ShadowProjection QualitySettings::shadowProjection() { return gShadowProjection; }
void QualitySettings::SetShadowProjection(ShadowProjection projection) {
  gShadowProjection = projection;
}
float QualitySettings::shadowDistance() { return gShadowDistance; }
void QualitySettings::SetShadowDistance(float distance) { gShadowDistance = distance; }

}  // namespace engine
