#pragma once

#include <functional>

#include "platform/base/Ref.h"
#include "render/canvas/SpriteCanvas.h"
#include "world/objects/TileAssembly.h"

namespace varnos {

// A breakable object of layer 3: broken open it swaps its sprite for its knock replacement and
// shows its reward effects and sounds. No SceneObjType names it: a map feature places it and
// decides when it breaks.
class Breaker : public TileAssembly {
 public:
  static constexpr const char* kRewardEffect = "Prefabs/Effect/TreasureEffct";
  static constexpr const char* kBatsEffect = "Prefabs/Effect/Bats";
  static constexpr float kBatSoundDelay = 0.25f;

  std::function<void(Breaker*)> onBreak;
  engine::Ref<SpriteCanvas> spriteCanvas;

  void OnInit() override;
  bool isBreak() const { return false; }
  void OpenBreak(bool hasBat);

 private:
  void ChangeSprite();
};

}  // namespace varnos
