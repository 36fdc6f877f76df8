/*
 * Recycles animated sprite canvases, creating and parking them through CanvasPoolUtil. Since one
 * key serves every user, a returned canvas must lose what its last user set, and OnRevertObject
 * does that clearing before the canvas waits for its next user.
 */
#include "render/canvas/SpriteAnimCanvasPool.h"

#include "platform/objects/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "render/canvas/CanvasPoolUtil.h"

namespace varnos {

SpriteAnimCanvasPool& SpriteAnimCanvasPool::Instance() {
  Holder& holder = engine::Runtime::Service<Holder>();
  if (!holder.mInstance) holder.mInstance.reset(new SpriteAnimCanvasPool());
  return *holder.mInstance;
}

SpriteAnimCanvasPool::~SpriteAnimCanvasPool() {
  if (engine::GameObject* root = cacheRoot(); root && engine::Runtime::Current())
    engine::Object::DestroyImmediate(root);
}

SpriteAnimCanvas* SpriteAnimCanvasPool::OnCreateObject(std::string_view key) {
  return CanvasPoolUtil::Instantiate<SpriteAnimCanvas>(key);
}

void SpriteAnimCanvasPool::OnResumeObject(SpriteAnimCanvas* canvas) {
  CanvasPoolUtil::Resume(canvas->gameObject());
}

void SpriteAnimCanvasPool::OnRevertObject(SpriteAnimCanvas* canvas) {
  CanvasPoolUtil::Park(canvas->gameObject(), cacheRoot());
  canvas->SetColor(engine::Color::white());
  // These callbacks belong to the previous user; left in place, they would still fire for the next
  // one.
  canvas->triggerEnter = nullptr;
  canvas->triggerStay = nullptr;
  canvas->triggerExit = nullptr;
  // The animator holds its own clip and callbacks, so they are cleared separately from the
  // canvas's.
  if (engine::SpriteAnimator* animator = canvas->spriteAnimator()) {
    animator->ClearCurrentClip();
    animator->AnimationCompleted = nullptr;
    animator->AnimationEventTriggered = nullptr;
  }
  canvas->ResetData();
  // The collider is optional, and a user may have turned it into a trigger.
  if (engine::BoxCollider* box = canvas->GetCollider()) box->SetIsTrigger(false);
}

void SpriteAnimCanvasPool::OnDestoryObject(SpriteAnimCanvas* canvas) {
  engine::Object::Destroy(canvas->gameObject());
}

}  // namespace varnos
