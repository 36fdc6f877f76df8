/*
 * Looks up and clears the lock-on state of the current runtime, treating absent state as nothing
 * locked.
 */
#include "actors/Target.h"

#include "core/pools/PoolCtrl.h"
#include "render/canvas/SpriteCanvas.h"
#include "world/objects/SceneObj.h"

namespace varnos {

namespace {
void RevertMarker(engine::Ref<SpriteCanvas>& marker) {
  if (SpriteCanvas* canvas = marker.get()) PoolCtrl::Revert(canvas->gameObject());
  // Clearing the reference means a second call has no marker to revert.
  marker = nullptr;
}
}  // namespace

SceneObj* Target::sceneObj() {
  auto* s = state_.find();
  return s ? s->sceneObj.get() : nullptr;
}

SpriteCanvas* Target::spriteCanvas() {
  auto* s = state_.find();
  return s ? s->spriteCanvas.get() : nullptr;
}

void Target::UnLockTarget(SceneObj* obj) {
  auto* s = state_.find();
  if (!s || !obj || s->sceneObj.get() != obj) return;
  // Just the marker goes; the object reference stays until ClearTarget, so sceneObj() can still
  // return it.
  RevertMarker(s->spriteCanvas);
}

void Target::ClearTarget() {
  auto* s = state_.find();
  if (!s) return;
  RevertMarker(s->spriteCanvas);
  s->sceneObj = nullptr;
}

}  // namespace varnos
