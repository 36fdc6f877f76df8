/*
 * Plays a chest's opening and keeps its collider in step with it. OnInit holds the clip at frame 0
 * and hooks its end; Open starts the clip, shows the effect and removes the minimap icon. When the
 * clip ends, the collider goes off and animEnd is set.
 */
#include "world/kinds/Treasure.h"

#include "platform/objects/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "render/canvas/ParticlePool.h"
#include "render/canvas/SpriteAnimCanvas.h"
#include "world/objects/ISceneObjMap.h"
#include "world/objects/SceneObjPool.h"

namespace varnos {

SCENE_OBJ_KIND(Treasure, Treasure);

void Treasure::OnInit() {
  isOpen = false;
  animEnd = false;
  SpriteAnimCanvas* anim = GetCanvas<SpriteAnimCanvas>();
  if (!anim) return;
  // The callback holds a life token instead of the bare object, so a clip that ends after the
  // chest's release changes nothing.
  anim->SetAnimationCompleted(
      [life = MakeLifeToken()](engine::SpriteAnimator* a, const engine::SpriteAnimationClip* c) {
        if (auto* self = static_cast<Treasure*>(life.get())) self->OnAnimationComplete(a, c);
      });
  anim->PlayToFrame(0);
}

void Treasure::OnDestroy() {
  // The canvas goes back to its pool whole: an opened chest only switched its collider off.
  SetColliderEnabled(true);
  // Unhooked before the base release, while the canvas can still be reached, so that its next user
  // does not inherit this chest's callback.
  if (auto* anim = GetCanvas<SpriteAnimCanvas>()) anim->SetAnimationCompleted(nullptr);
  TileAssembly::OnDestroy();
}

void Treasure::SetColliderEnabled(bool on) {
  auto* sprite = GetCanvas<SpriteCanvas>();
  if (engine::BoxCollider* collider = sprite ? sprite->GetCollider() : nullptr)
    collider->SetEnabled(on);
}

void Treasure::Open() {
  SpriteAnimCanvas* anim = GetCanvas<SpriteAnimCanvas>();
  if (!anim) return;
  anim->Play();
  if (ParticleCtrl* effect = ParticlePool::Instance().GetObject(kOpenEffect)) {
    effect->SetTurnOn(true);
    effect->SetObstacleLayer(xPos(), yPos(), CanvasWeight::Weight2);
    effect->transform()->SetPosition(position());
  }
  if (ISceneObjMap* map = ISceneObjMap::Current()) map->RemoverMinMapIcon(this);
}

void Treasure::OnAnimationComplete(engine::SpriteAnimator* /*animator*/,
                                   const engine::SpriteAnimationClip* /*clip*/) {
  // Switched off only at the end of the clip, so the collider stays on while the chest is opening.
  SetColliderEnabled(false);
  animEnd = true;
}

}  // namespace varnos
