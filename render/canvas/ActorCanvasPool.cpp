/*
 * Supplies the create, resume, return and destroy steps of a pool of actor models, plus a trim
 * that bounds how many paths keep idle ones. A model put back into use gets its pose and canvas
 * state reset, while a returned one is parked under the pool's cache root.
 */
#include "render/canvas/ActorCanvasPool.h"

#include <string>

#include "core/base/Debuger.h"
#include "platform/base/Quaternion.h"
#include "platform/objects/Resources.h"
#include "platform/objects/Runtime.h"
#include "platform/objects/Template.h"
#include "platform/objects/Transform.h"
#include "render/canvas/CanvasPoolUtil.h"

namespace varnos {

ActorCanvasPool& ActorCanvasPool::Instance() {
  Holder& holder = engine::Runtime::Service<Holder>();
  // Plain new, because std::make_unique could not reach the private constructor.
  if (!holder.mInstance) holder.mInstance.reset(new ActorCanvasPool());
  return *holder.mInstance;
}

ActorCanvasPool::~ActorCanvasPool() {
  // The parked models' root is destroyed only while a runtime is still current.
  if (engine::GameObject* root = cacheRoot(); root && engine::Runtime::Current())
    engine::Object::DestroyImmediate(root);
}

ActorCanvas* ActorCanvasPool::OnCreateObject(std::string_view path) {
  // Checked first, so that a missing template is logged and yields null without reaching
  // Instantiate.
  if (!engine::Resources::Load<engine::Template>(std::string(path))) {
    Debuger::LogError("Can not find the _path = " + std::string(path), 0);
    return nullptr;
  }
  return CanvasPoolUtil::Instantiate<ActorCanvas>(path);
}

void ActorCanvasPool::OnResumeObject(ActorCanvas* canvas) {
  CanvasPoolUtil::Resume(canvas->gameObject());
  // Undoes whatever pose the last user left: the -22.5 degree tilt about x, no offset, unit scale.
  if (engine::Transform* root = canvas->fbxRoot.get()) {
    root->SetLocalRotation(engine::Quaternion::Euler(ActorCanvas::kRootTilt, 0, 0));
    root->SetLocalPosition(engine::Vector3::zero());
    root->SetLocalScale(engine::Vector3::one());
  }
  if (engine::Transform* mesh = canvas->actorFBX.get())
    mesh->SetLocalPosition(engine::Vector3::zero());
  if (engine::Transform* hand = canvas->weaponPoint.get()) hand->gameObject()->SetActive(true);
  canvas->ResetData();
  canvas->SetLayer(0);
  canvas->ResetData();
}

void ActorCanvasPool::OnRevertObject(ActorCanvas* canvas) {
  CanvasPoolUtil::Park(canvas->gameObject(), cacheRoot());
  if (engine::Transform* hand = canvas->weaponPoint.get()) hand->gameObject()->SetActive(true);
}

void ActorCanvasPool::OnDestoryObject(ActorCanvas* canvas) {
  engine::Object::Destroy(canvas->gameObject());
}

void ActorCanvasPool::UpdatePool() {
  // A negative limit becomes 0 before the cast; as an unsigned value, -1 would turn into a huge
  // limit and nothing would be trimmed.
  auto limit = static_cast<std::size_t>(limitNum() < 0 ? 0 : limitNum());
  if (mList.size() < limit) return;
  // The paths stay listed: a path past the limit keeps none once a return has trimmed it.
  for (std::size_t i = limit; i < mList.size(); ++i) {
    PoolNode& node = *mList[i];
    // Dequeue returns null once the path has no waiting model. With a limit of 40 and 42 paths,
    // the nodes at 40 and 41 are emptied, and both counters drop by one per destroyed model.
    while (ActorCanvas* canvas = node.Dequeue()) {
      OnDestoryObject(canvas);
      --node.rate;
      SetNowNum(nowNum() - 1);
    }
  }
}

}  // namespace varnos
