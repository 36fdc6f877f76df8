#pragma once

#include "platform/base/Ref.h"
#include "platform/objects/PerRuntime.h"

namespace varnos {

class SceneObj;
class SpriteCanvas;

// The map-wide lock-on marker: the locked object and the marker canvas over it. Nothing in the
// client locks an object yet, so both stay empty; the map's teardown and moving carriers clear
// them. Main thread only; the state belongs to the current runtime.
class Target {
 public:
  static SceneObj* sceneObj();
  static SpriteCanvas* spriteCanvas();
  // When the object is the locked one, the marker goes back to its pool.
  static void UnLockTarget(SceneObj* obj);
  // The marker goes back to its pool and both are forgotten.
  static void ClearTarget();

 private:
  // Tests lock an object as nothing in the client does yet.
  friend struct TargetTestAccess;
  struct State {
    engine::Ref<SceneObj> sceneObj;
    engine::Ref<SpriteCanvas> spriteCanvas;
  };
  static inline engine::PerRuntime<State> state_;
};

}  // namespace varnos
