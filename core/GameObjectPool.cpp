/*
 * Supplies the steps by which the base pool makes, wakes, parks and destroys objects loaded by
 * path, and owns the one shared pool. A parked object goes under the cache root with its local
 * transform reset, so it carries no placement into its next use.
 */
#include "core/GameObjectPool.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/objects/Resources.h"
#include "platform/objects/Runtime.h"
#include "platform/objects/Template.h"
#include "platform/objects/Transform.h"

namespace varnos {

GameObjectPool& GameObjectPool::Instance() {
  if (!mInstance) mInstance.reset(new GameObjectPool());
  return *mInstance;
}

void GameObjectPool::DestroyInstance() {
  if (!mInstance) return;
  // The root is fetched before the reset, while the pool still exists, and destroyed only if a
  // runtime is current.
  if (engine::GameObject* root = mInstance->cacheRoot(); root && engine::Runtime::Current())
    engine::Object::DestroyImmediate(root);
  mInstance.reset();
}

engine::GameObject* GameObjectPool::OnCreateObject(std::string_view path) {
  engine::GameObject* object = nullptr;
  // A set loader replaces the resource lookup: when it returns nullptr, the template is not tried.
  if (loader) {
    object = loader(path);
  } else if (auto asset = engine::Resources::Load<engine::Template>(path)) {
    object = asset->Instantiate();
  }
  if (!object) engine::Log::Error("Can not find the path = " + std::string(path));
  return object;
}

void GameObjectPool::OnResumeObject(engine::GameObject* object) { object->SetActive(true); }

void GameObjectPool::OnRevertObject(engine::GameObject* object) {
  object->SetActive(true);
  engine::Transform* t = object->transform();
  t->SetParent(cacheRoot()->transform(), false);
  t->SetLocalScale(engine::Vector3::one());
  t->SetLocalRotation(engine::Quaternion::identity());
  t->SetLocalPosition(engine::Vector3::zero());
}

void GameObjectPool::OnDestoryObject(engine::GameObject* object) {
  engine::Object::Destroy(object);
}

}  // namespace varnos
