/*
 * Borrows the particle effect named by the sprite definition, hangs it on the buff object and
 * returns it to the pool on use or release.
 */
#include "world/kinds/Buff.h"

#include "core/Utils.h"
#include "core/pools/PoolCtrl.h"
#include "platform/objects/Transform.h"
#include "render/canvas/ParticlePool.h"
#include "render/sprite/GameSpriteDefinition.h"
#include "world/objects/SceneObjPool.h"

namespace varnos {

SCENE_OBJ_KIND(Buff, Buff);

void Buff::OnInit() {
  TileAssembly::OnInit();
  spriteCanvas = GetCanvas<SpriteCanvas>();
  const engine::SpriteDefinition* def = spriteDef();
  if (!def) return;
  const std::string& path = GameSpriteDefinition::Of(*def).effectPath;
  if (path.empty()) return;
  ParticleCtrl* effect = ParticlePool::Instance().GetObject(path);
  if (!effect) return;
  particleCtrl = effect;
  effect->SetTurnOn(true);
  effect->SetObstacleLayer(xPos(), yPos(), CanvasWeight::Weight2);
  Utils::SetTransParent(effect->gameObject(), trans());
  // Under the object's transform the put point is a local offset; without a sprite canvas the
  // effect's local position is not set here.
  if (SpriteCanvas* sprite = spriteCanvas.get())
    effect->transform()->SetLocalPosition(sprite->GetPutPoint());
}

void Buff::OnDestroy() {
  TileAssembly::OnDestroy();
  UseBuff();
  spriteCanvas = nullptr;
}

// Clearing the reference makes a second call harmless, so OnDestroy can call this even after the
// buff was already used.
void Buff::UseBuff() {
  if (ParticleCtrl* effect = particleCtrl.get()) PoolCtrl::Revert(effect);
  particleCtrl = nullptr;
}

}  // namespace varnos
