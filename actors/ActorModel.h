#pragma once

#include <functional>
#include <string_view>

#include "actors/LifeTarget.h"
#include "core/MoveDirection.h"
#include "platform/base/Ref.h"
#include "render/canvas/ActorCanvas.h"

namespace varnos {

// The layer of a living target that may be drawn as a 3D model: the model canvas, its facing
// and its clips. Every call leaves the model alone when the actor has none (sprite and particle
// actors).
class ActorModel : public LifeTarget {
 public:
  using Callback = std::function<void()>;

  engine::Ref<ActorCanvas> actorCanvas;

  // The facing; the model turns to it at once, or over ActorCanvas::kTurnTime.
  void SetDirection(MoveDirection direction);
  void SetCurveDirection(MoveDirection direction);
  // Turns over the turn time, then cross-fades to the clip.
  void PlayAnimation(MoveDirection direction, std::string_view clipName, float speed,
                     Callback trigger = nullptr, Callback complete = nullptr);
  void ForcePlayAnimation(std::string_view clipName);
  // Turns toward the object (the sprite direction of the position difference).
  void FaceToObj(const SceneObj* obj);
  void FaceToObj(MoveDirection direction);

 protected:
  // The model is bound, shown, turned at once and stands.
  void OnInit() override;
  // The weapon is taken off, then the target's release.
  void OnDestroy() override;
};

}  // namespace varnos
