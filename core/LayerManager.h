#pragma once

#include <cstdint>

namespace varnos {

// The render layers the client puts its objects on, and the ray-cast masks of some of them,
// looked up by name in the project's layer table on first use. A missing name gives layer -1,
// whose mask is 1 << 31.
class LayerManager {
 public:
  static std::int32_t defaultLayer();
  // The UI widgets' layer, "UI".
  static std::int32_t uiLayer();
  static std::int32_t uiEffectLayer();
  static std::int32_t backgroundLayer();
  static std::int32_t obstacleLayer();
  static std::int32_t surfaceLayer();
  static std::int32_t turretDirectionLayer();
  // The mini-map ("Map") and its masks.
  static std::int32_t minLayer();
  static std::int32_t minMaskLayer();
  static std::int32_t minBlueMaskLayer();
  // Actor previews in windows.
  static std::int32_t previewLayer();
  static std::int32_t playerLayer();

  static std::int32_t uiLayerMask();
  static std::int32_t uiEffectLayerMask();
  static std::int32_t backgroundLayerMask();
  static std::int32_t obstacleLayerMask();
  static std::int32_t surfaceLayerMask();
  static std::int32_t turretDirectionLayerMask();
};

}  // namespace varnos
