/*
 * Swaps the breakable's canvas for its knock replacement and plays the reward effects when a map
 * feature breaks it open. OpenBreak drives everything: ChangeSprite first, then pooled particles
 * and sounds, and onBreak last, once the swap has been attempted. OnInit must have run before,
 * since ChangeSprite works on the canvas remembered there.
 */
#include "world/kinds/Breaker.h"

#include "core/LayerManager.h"
#include "core/Utils.h"
#include "core/pools/PoolCtrl.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/sprite/SpriteCollectionData.h"
#include "render/canvas/ParticlePool.h"
#include "render/canvas/SpriteCanvasPool.h"
#include "render/sprite/GameSpriteDefinition.h"
#include "world/objects/ISceneObjMap.h"
#include "world/tilemap/SpriteTileMap.h"

namespace varnos {

void Breaker::OnInit() {
  TileAssembly::OnInit();
  spriteCanvas = GetCanvas<SpriteCanvas>();
}

void Breaker::ChangeSprite() {
  const engine::SpriteDefinition* def = MapDefinition(spriteId);
  const ReplaceSprite* knock =
      def ? GameSpriteDefinition::Of(*def).GetReplaceSprite(TileBehaviorType::Knock) : nullptr;
  SpriteCanvas* old = spriteCanvas.get();
  // Without a knock replacement or a live canvas the sprite stays as it is, yet OpenBreak still
  // plays its effects.
  if (!knock || !old) return;
  // The parent is read before the revert, while the old canvas is still this object's own.
  engine::Transform* parent = old->transform()->parent();
  PoolCtrl::Revert(old);
  ISceneObjMap* map = ISceneObjMap::Current();
  SpriteTileMap* tileMap = map ? map->tileMap() : nullptr;
  const engine::SpriteCollectionData* collection =
      tileMap ? tileMap->SpriteCollectionInst() : nullptr;
  std::string name = CanvasCollectionName(collection);
  SpriteCanvas* made = SpriteCanvasPool::Instance().GetSpriteCanvas(name, knock->spriteId);
  // When the pool gives nothing, both references end up empty, and a later swap stops at the check
  // for the old canvas.
  canvas = made;
  // The new canvas is the one to swap next time; the old one is back in its pool.
  spriteCanvas = made;
  if (!made) return;
  made->gameObject()->SetName("Breaker");
  made->SetObstacleLayer(xPos(), yPos(), CanvasWeight::Weight1);
  Utils::SetTransParent(made->gameObject(), parent);
  made->transform()->SetPosition(position());
  made->gameObject()->SetLayer(LayerManager::obstacleLayer());
}

void Breaker::OpenBreak(bool hasBat) {
  ChangeSprite();
  ParticleCtrl* reward = ParticlePool::Instance().GetObject(kRewardEffect);
  if (reward) {
    reward->SetTurnOn(true);
    reward->SetObstacleLayer(xPos(), yPos(), CanvasWeight::Weight2);
    reward->transform()->SetPosition(position());
  }
  if (hasBat) {
    if (ParticleCtrl* bats = ParticlePool::Instance().GetObject(kBatsEffect)) {
      bats->SetTurnOn(true);
      bats->transform()->SetPosition(position());
      if (reward) reward->transform()->SetPosition(position());
      bats->SetObstacleLayer(xPos(), yPos(), CanvasWeight::Weight2);
    }
    // The bat sound follows once, 0.25 after the break, while the reward sound below starts at
    // once.
    timerCtrl().StartTimer(kBatSoundDelay, TimeMode::Once, [] { PlaySoundOnce("batsound"); });
  }
  PlaySoundOnce("reward");
  if (onBreak) onBreak(this);
}

}  // namespace varnos
