/*
 * Creates, parks and hands out effects, with the resource path as the pool key. OnCreateObject
 * instantiates a template and gives the effect a callback that brings it back when it ends;
 * OnRevertObject parks it inactive under the cache root, and OnResumeObject detaches it, resets
 * its pose and resumes it. Preload runs only the create and revert steps, so its effects go to
 * waiting without being handed out.
 */
#include "render/canvas/ParticlePool.h"

#include <string>

#include "core/Utils.h"
#include "core/pools/PoolCtrl.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Resources.h"
#include "platform/objects/Runtime.h"
#include "platform/objects/Template.h"
#include "platform/objects/Transform.h"

namespace varnos {

namespace {
struct PreloadEntry {
  const char* path;
  int count;
  int lowCount;
};
// The first number applies to normal devices, the second to low-end ones: TileBreak is topped up
// to 8 waiting effects, or to 2.
constexpr PreloadEntry kLoginPreload[] = {
    {"Prefabs/Effect/Indicator", 5, 1},     {"Prefabs/Effect/TreasureEffct", 2, 1},
    {"Prefabs/Effect/DeathEffect", 3, 1},   {"Prefabs/Effect/TileBreak", 8, 2},
    {"Prefabs/Effect/HurtEffect1", 2, 1},   {"Prefabs/Effect/sleepBuff", 5, 2},
    {"Prefabs/Effect/Buff_HP_H", 1, 1},     {"Prefabs/Effect/DoorEffect", 1, 1},
    {"Prefabs/Effect/DropoutEffect", 1, 1}, {"Effect/Ui/eff_ui_zhuangbei01", 1, 1},
};
}  // namespace

ParticlePool& ParticlePool::Instance() {
  Holder& holder = engine::Runtime::Service<Holder>();
  if (!holder.mInstance) holder.mInstance.reset(new ParticlePool());
  return *holder.mInstance;
}

ParticlePool::~ParticlePool() {
  // The root is destroyed only while a runtime is current, and there may be no root at all.
  if (engine::GameObject* root = cacheRoot(); root && engine::Runtime::Current())
    engine::Object::DestroyImmediate(root);
}

ParticleCtrl* ParticlePool::OnCreateObject(std::string_view path) {
  auto asset = engine::Resources::Load<engine::Template>(path);
  if (!asset) return nullptr;
  engine::GameObject* object = asset->Instantiate();
  if (!object) return nullptr;
  auto* effect = object->GetComponent<ParticleCtrl>();
  if (!effect) {
    engine::Object::Destroy(object);
    return nullptr;
  }
  // The callback outlives this call, so it keeps its own copy of the path; the view may point at
  // text that is gone by then.
  effect->actionDestroy = [this, key = std::string(path)](ParticleCtrl* ended) {
    if (ended->destroy) return;
    // Handed out: back through its record; a preloaded one never was.
    if (PoolCtrl::FindRecord(ended))
      PoolCtrl::Revert(ended);
    else
      RevertObject(key, ended, true);
  };
  return effect;
}

void ParticlePool::OnResumeObject(ParticleCtrl* effect) {
  engine::Transform* t = effect->transform();
  // Detaching comes first: without a parent, the local values set below are also the world pose.
  t->SetParent(nullptr, false);
  t->SetLocalScale(engine::Vector3::one());
  t->SetLocalRotation(engine::Quaternion::identity());
  t->SetLocalPosition(engine::Vector3::zero());
  effect->SetOffPos(engine::Vector3::zero());
  if (engine::GameObject* part = effect->destroyGO.get()) part->SetActive(true);
  effect->gameObject()->SetActive(true);
  effect->ResumeParticle();
}

void ParticlePool::OnRevertObject(ParticleCtrl* effect) {
  effect->transform()->SetParent(cacheRoot()->transform(), false);
  // Clears just the flag; the parts are stopped by the next call, not through SetTurnOn.
  effect->SetTurnOnFlag(false);
  effect->StopParticle(true);
  effect->gameObject()->SetActive(false);
  if (engine::GameObject* part = effect->destroyGO.get()) part->SetActive(true);
  effect->ResetData();
}

void ParticlePool::OnDestoryObject(ParticleCtrl* effect) {
  engine::Object::Destroy(effect->gameObject());
}

void ParticlePool::Preload(std::string_view path, int count) {
  if (path.empty()) return;
  // The shortfall is worked out once: count 5 with 2 waiting makes 3 effects, and count 2 with 5
  // waiting makes none.
  for (int missing = count - waitingCount(path); missing > 0; --missing) {
    ParticleCtrl* effect = OnCreateObject(path);
    if (!effect) {
      // One failure ends the whole top-up, so a bad path is logged once and not once per missing
      // effect.
      engine::Log::Error("can not create _name = " + std::string(path));
      return;
    }
    RevertObject(path, effect, false);
  }
}

void ParticlePool::PreloadLogin() {
  bool low = Utils::IsLowDevice();
  for (const PreloadEntry& e : kLoginPreload) Preload(e.path, low ? e.lowCount : e.count);
}

int ParticlePool::waitingCount(std::string_view path) {
  PoolNode* node = FindPoolNode(path);
  return node ? node->count() : 0;
}

}  // namespace varnos
