/*
 * Films one actor model with a camera of its own. CreateRenderTexture gives the camera its target
 * and SetActorCanvas places the model; weapon, effect and drag calls then act on that model and do
 * nothing without one. While the target is set, LateUpdate renders every frame. Recycle undoes all
 * of it, so the stand can be used again.
 */
#include "render/preview/Preview.h"

#include <string>

#include "core/LayerManager.h"
#include "core/Utils.h"
#include "core/pools/GameObjectPool.h"
#include "core/pools/PoolCtrl.h"
#include "platform/objects/GameObject.h"
#include "render/canvas/ParticlePool.h"

namespace varnos {

// Width and height set only the camera's aspect, 512 by 512 giving 1; the texture's size depends
// on the device. A second call before Recycle keeps the texture already taken.
void Preview::CreateRenderTexture(int width, int height) {
  engine::Camera* camera = previewCamera.get();
  if (!camera) return;
  if (!renderTexture) {
    renderTexture = Utils::IsLowDevice() ? engine::RenderTexture::GetTemporary(512, 512, 16)
                                         : engine::RenderTexture::GetTemporary(1024, 1024, 32);
    renderTexture->Create();
  }
  camera->SetTargetTexture(renderTexture);
  camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  camera->SetAspect(static_cast<float>(width) / static_cast<float>(height));
  camera->Render();
}

void Preview::LateUpdate() {
  engine::Camera* camera = previewCamera.get();
  if (camera && camera->targetTexture()) camera->Render();
}

// A null canvas just clears the reference.
void Preview::SetActorCanvas(ActorCanvas* canvas, float scale) {
  actorCanvas = canvas;
  if (!canvas) return;
  // OnDrag leaves its turn on actorFBX, so without this a model shown before could appear already
  // turned.
  if (engine::Transform* model = canvas->actorFBX.get())
    model->SetLocalRotation(engine::Quaternion::identity());
  canvas->ForcePlay("stand");
  engine::Transform* stand = root.get();
  // The model becomes a sibling of root, not its child, so root's local rotation and position can
  // be copied unchanged.
  Utils::SetTransParent(canvas->gameObject(), stand ? stand->parent() : transform());
  engine::Transform* t = canvas->transform();
  t->SetLocalScale(engine::Vector3(scale, scale, scale));
  if (stand) {
    t->SetLocalRotation(stand->localRotation());
    t->SetLocalPosition(stand->localPosition());
  }
  canvas->SetLayer(LayerManager::previewLayer());
}

void Preview::AddWeapon(const std::string& name) {
  ActorCanvas* model = actorCanvas.get();
  if (!model) return;
  if (name.empty()) {
    model->RemoveWeapon();
    return;
  }
  // A missing weapon template is logged by the pool and leaves the model as it is.
  engine::GameObject* weapon =
      GameObjectPool::Instance().GetObject(std::string(kWeaponRoot) + name);
  if (!weapon) return;
  model->AddWeapon(weapon);
  // Set again because the weapon joined the model after SetActorCanvas had set the layer.
  model->SetLayer(LayerManager::previewLayer());
}

void Preview::ShowEffect(std::string_view path) {
  ActorCanvas* model = actorCanvas.get();
  if (!model) return;
  ParticleCtrl* effect = ParticlePool::Instance().GetObject(path);
  if (!effect) return;
  Utils::SetLayer(effect->gameObject(), LayerManager::previewLayer());
  Utils::SetTransParent(effect->gameObject(), model->fbxRoot.get());
  effect->SetHighLayer(CanvasWeight::Weight3);
  // Turned on last, once the layer and parent are in place.
  effect->SetTurnOn(true);
}

void Preview::OnDrag(const engine::Vector2& delta) {
  ActorCanvas* model = actorCanvas.get();
  if (!model) return;
  engine::Transform* t = model->actorFBX ? model->actorFBX.get() : model->transform();
  engine::Vector3 e = t->localEulerAngles();
  // Only y changes: at 30 degrees, a drag of 10 to the right gives 20.
  t->SetLocalRotation(engine::Quaternion::Euler(e.x, e.y - delta.x, e.z));
}

void Preview::Recycle() {
  if (ActorCanvas* model = actorCanvas.get()) {
    // The weapon comes off before the model returns to its pool, so the next user does not get it.
    model->RemoveWeapon();
    PoolCtrl::Revert(model);
  }
  actorCanvas = nullptr;
  // The camera lets go of the texture before it is released, which also stops the rendering in
  // LateUpdate.
  if (engine::Camera* camera = previewCamera.get()) camera->SetTargetTexture(nullptr);
  if (renderTexture) {
    engine::RenderTexture::ReleaseTemporary(renderTexture);
    renderTexture = nullptr;
  }
}

void Preview::OnDestroy() {
  // A preview destroyed in use must not keep its texture from the engine.
  if (renderTexture) {
    engine::RenderTexture::ReleaseTemporary(renderTexture);
    renderTexture = nullptr;
  }
}

void Preview::Reflect(engine::Fields& f) { f("previewCamera", previewCamera)("root", root); }

}  // namespace varnos
