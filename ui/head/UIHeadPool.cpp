/*
 * Builds head elements from templates and parks idle ones under a cache root. Each element gets a
 * completion callback that returns it to this pool, so whoever plays it need not hand it back.
 */
#include "ui/head/UIHeadPool.h"

#include <string>

#include "core/pools/PoolCtrl.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Resources.h"
#include "platform/objects/Runtime.h"
#include "platform/objects/Template.h"
#include "platform/objects/Transform.h"

namespace varnos {

UIHeadPool& UIHeadPool::Instance() {
  Holder& holder = engine::Runtime::Service<Holder>();
  if (!holder.mInstance) holder.mInstance.reset(new UIHeadPool());
  return *holder.mInstance;
}

UIHeadPool::~UIHeadPool() {
  // The parked elements are children of the root and go with it; without a current runtime nothing
  // is destroyed.
  if (engine::GameObject* root = cacheRoot(); root && engine::Runtime::Current())
    engine::Object::DestroyImmediate(root);
}

UIHeadBase* UIHeadPool::OnCreateObject(std::string_view path) {
  auto asset = engine::Resources::Load<engine::Template>(path);
  if (!asset) return nullptr;
  engine::GameObject* object = asset->Instantiate();
  if (!object) return nullptr;
  auto* element = object->GetComponent<UIHeadBase>();
  if (!element) {
    engine::Object::Destroy(object);
    return nullptr;
  }
  // The key is copied because path is only a view and the callback runs long after this call. The
  // pool is captured by address, so it must outlive its elements' callbacks.
  element->actionComplete = [this, key = std::string(path)](UIHeadBase* done) {
    // Handed out: back through its record, which goes with it.
    if (PoolCtrl::FindRecord(done))
      PoolCtrl::Revert(done);
    else
      RevertObject(key, done, true);
  };
  return element;
}

void UIHeadPool::OnResumeObject(UIHeadBase* element) {
  engine::Transform* t = element->transform();
  t->SetLocalScale(engine::Vector3::one());
  t->SetLocalRotation(engine::Quaternion::identity());
  t->SetLocalPosition(engine::Vector3::zero());
  // Passing false keeps the local values just set, so the element starts at the origin, unrotated
  // and at scale one.
  t->SetParent(nullptr, false);
}

void UIHeadPool::OnRevertObject(UIHeadBase* element) {
  element->transform()->SetParent(cacheRoot()->transform(), false);
  element->ResetData();
}

void UIHeadPool::OnDestoryObject(UIHeadBase* element) {
  engine::Object::Destroy(element->gameObject());
}

}  // namespace varnos
