#include "core/pools/GameObjectPool.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/objects/Resources.h"
#include "platform/objects/Runtime.h"
#include "platform/objects/Template.h"
#include "platform/objects/Transform.h"
#include "platform/render/Animation.h"

namespace varnos {

GameObjectPool& GameObjectPool::Instance() {
  Holder& holder = engine::Runtime::Service<Holder>();
  if (!holder.mInstance) holder.mInstance.reset(new GameObjectPool());
  return *holder.mInstance;
}

void GameObjectPool::DestroyInstance() {
  if (Holder* holder = engine::Runtime::FindService<Holder>()) holder->mInstance.reset();
}

GameObjectPool::~GameObjectPool() {
  // The holder with the parked objects goes with the pool (at the runtime's end it is gone
  // already, with every other object).
  if (engine::GameObject* root = cacheRoot(); root && engine::Runtime::Current())
    engine::Object::DestroyImmediate(root);
}

engine::GameObject* GameObjectPool::OnCreateObject(std::string_view path) {
  engine::GameObject* object = nullptr;
  if (const Loader* load = loader.find(); load && *load) {
    object = (*load)(path);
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
  // An effect that switched its animations off while in use plays them again when reused.
  for (engine::Animation* a : object->GetComponentsInChildren<engine::Animation>(true))
    a->SetEnabled(true);
}

void GameObjectPool::OnDestoryObject(engine::GameObject* object) {
  engine::Object::Destroy(object);
}

}  // namespace varnos
