/*
 * Gives the rest of the client the engine's layer numbers, and for some of them the matching bit
 * masks, without repeated lookups by name. The first call to any getter looks up all the names and
 * derives the masks; later calls read the same constant table. The layer names therefore have to
 * be known to the engine before that first call, since the results are not refreshed.
 */
#include "core/LayerManager.h"

#include "platform/base/LayerMask.h"

namespace varnos {
namespace {

// Layer 5 gives 32. Masking with 31 keeps the shift within the width of the integer, so a layer of
// -1 shifts by 31 instead of being undefined.
std::int32_t MaskOf(std::int32_t layer) {
  return static_cast<std::int32_t>(1u << (static_cast<std::uint32_t>(layer) & 31u));
}

// The first group holds layer numbers and the second holds masks, which exist for only six of the
// twelve layers. The two are both plain integers, so the compiler does not notice when one is
// passed for the other.
struct Layers {
  std::int32_t defaultLayer, uiLayer, uiEffectLayer, backgroundLayer, obstacleLayer, surfaceLayer,
      turretDirectionLayer, minLayer, minMaskLayer, minBlueMaskLayer, previewLayer, playerLayer;
  std::int32_t uiLayerMask, uiEffectLayerMask, backgroundLayerMask, obstacleLayerMask,
      surfaceLayerMask, turretDirectionLayerMask;
};

const Layers& Get() {
  // A local static is initialized once, even if several threads arrive together.
  static const Layers layers = [] {
    using engine::LayerMask;
    Layers l{};
    l.defaultLayer = LayerMask::NameToLayer("Default");
    l.uiLayer = LayerMask::NameToLayer("UI");
    l.uiEffectLayer = LayerMask::NameToLayer("UIEffect");
    l.backgroundLayer = LayerMask::NameToLayer("Background");
    l.obstacleLayer = LayerMask::NameToLayer("Obstacle");
    l.surfaceLayer = LayerMask::NameToLayer("Surface");
    // The engine's name can differ from the field's: this one ends in "Button", and the three min
    // fields below use "Map", "MapMask" and "BlueMask".
    l.turretDirectionLayer = LayerMask::NameToLayer("TurretDirectionButton");
    l.minLayer = LayerMask::NameToLayer("Map");
    l.minMaskLayer = LayerMask::NameToLayer("MapMask");
    l.minBlueMaskLayer = LayerMask::NameToLayer("BlueMask");
    l.previewLayer = LayerMask::NameToLayer("Preview");
    l.playerLayer = LayerMask::NameToLayer("Player");
    // The masks are computed from the fields above, so they must come after the lookups; earlier,
    // each layer would still be 0 and its mask 1.
    l.uiLayerMask = MaskOf(l.uiLayer);
    l.uiEffectLayerMask = MaskOf(l.uiEffectLayer);
    l.backgroundLayerMask = MaskOf(l.backgroundLayer);
    l.obstacleLayerMask = MaskOf(l.obstacleLayer);
    l.surfaceLayerMask = MaskOf(l.surfaceLayer);
    l.turretDirectionLayerMask = MaskOf(l.turretDirectionLayer);
    return l;
  }();
  return layers;
}

}  // namespace

std::int32_t LayerManager::defaultLayer() { return Get().defaultLayer; }
std::int32_t LayerManager::uiLayer() { return Get().uiLayer; }
std::int32_t LayerManager::uiEffectLayer() { return Get().uiEffectLayer; }
std::int32_t LayerManager::backgroundLayer() { return Get().backgroundLayer; }
std::int32_t LayerManager::obstacleLayer() { return Get().obstacleLayer; }
std::int32_t LayerManager::surfaceLayer() { return Get().surfaceLayer; }
std::int32_t LayerManager::turretDirectionLayer() { return Get().turretDirectionLayer; }
std::int32_t LayerManager::minLayer() { return Get().minLayer; }
std::int32_t LayerManager::minMaskLayer() { return Get().minMaskLayer; }
std::int32_t LayerManager::minBlueMaskLayer() { return Get().minBlueMaskLayer; }
std::int32_t LayerManager::previewLayer() { return Get().previewLayer; }
std::int32_t LayerManager::playerLayer() { return Get().playerLayer; }
// Each mask has a single bit set, so several can be joined with | to cover more than one layer.
std::int32_t LayerManager::uiLayerMask() { return Get().uiLayerMask; }
std::int32_t LayerManager::uiEffectLayerMask() { return Get().uiEffectLayerMask; }
std::int32_t LayerManager::backgroundLayerMask() { return Get().backgroundLayerMask; }
std::int32_t LayerManager::obstacleLayerMask() { return Get().obstacleLayerMask; }
std::int32_t LayerManager::surfaceLayerMask() { return Get().surfaceLayerMask; }
std::int32_t LayerManager::turretDirectionLayerMask() { return Get().turretDirectionLayerMask; }

}  // namespace varnos
