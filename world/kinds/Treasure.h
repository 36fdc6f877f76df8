#pragma once

#include "world/objects/TileAssembly.h"

namespace engine {
class SpriteAnimator;
struct SpriteAnimationClip;
}  // namespace engine

namespace varnos {

// A treasure chest: closed (its clip stopped at frame 0) until opened, then it plays its clip,
// shows its effect and stops reacting to touches.
class Treasure : public TileAssembly {
 public:
  static constexpr const char* kOpenEffect = "Prefabs/Effect/TreasureEffct";

  // Tested by the opening steps; set by the feature that opens chests.
  bool isOpen = false;
  bool animEnd = false;

  void OnInit() override;
  void OnDestroy() override;
  // Nothing when the canvas is not an animated one.
  void Open();
  void OnAnimationComplete(engine::SpriteAnimator* animator,
                           const engine::SpriteAnimationClip* clip);

 private:
  void SetColliderEnabled(bool on);
};

}  // namespace varnos
