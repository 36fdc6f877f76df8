/*
 * Supplies the creation, resume, return and destruction steps for pooled lightning bolts, with one
 * pool for each runtime. Returned bolts wait under the pool's cache root, which the destructor
 * removes.
 */
#include "render/canvas/LightningBoltPool.h"

#include "platform/objects/GameObject.h"
#include "platform/objects/Resources.h"
#include "platform/objects/Runtime.h"
#include "platform/objects/Template.h"
#include "platform/objects/Transform.h"

namespace varnos {

LightningBoltPool& LightningBoltPool::Instance() {
  Holder& holder = engine::Runtime::Service<Holder>();
  // Plain new is used because the constructor is private and std::make_unique could not reach it.
  if (!holder.mInstance) holder.mInstance.reset(new LightningBoltPool());
  return *holder.mInstance;
}

LightningBoltPool::~LightningBoltPool() {
  // The root is destroyed only while a runtime is current; during later teardown it is left alone.
  if (engine::GameObject* root = cacheRoot(); root && engine::Runtime::Current())
    engine::Object::DestroyImmediate(root);
}

LightningBolt* LightningBoltPool::OnCreateObject(std::string_view path) {
  auto asset = engine::Resources::Load<engine::Template>(path);
  if (!asset) return nullptr;
  engine::GameObject* object = asset->Instantiate();
  if (!object) return nullptr;
  auto* bolt = object->GetComponent<LightningBolt>();
  // An instance without the component is destroyed here, as the caller gets only nullptr and could
  // not release it.
  if (!bolt) engine::Object::Destroy(object);
  return bolt;
}

void LightningBoltPool::OnResumeObject(LightningBolt* bolt) {
  engine::Transform* t = bolt->transform();
  t->SetLocalScale(engine::Vector3::one());
  t->SetLocalRotation(engine::Quaternion::identity());
  t->SetLocalPosition(engine::Vector3::zero());
  // Setting the world position last puts the bolt at the world origin whatever parent it still
  // has.
  t->SetPosition(engine::Vector3::zero());
}

void LightningBoltPool::OnRevertObject(LightningBolt* bolt) {
  bolt->transform()->SetParent(cacheRoot()->transform(), false);
  bolt->transform()->SetPosition(engine::Vector3::zero());
  bolt->ResetData();
}

void LightningBoltPool::OnDestoryObject(LightningBolt* bolt) {
  engine::Object::Destroy(bolt->gameObject());
}

}  // namespace varnos
