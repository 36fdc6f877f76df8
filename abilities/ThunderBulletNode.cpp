/*
 * Plays a strike sound and shows an effect on a target at entry, then succeeds in the same step.
 * Both setters end in one stored path. An Actor shows the effect itself, while for another scene
 * object a pooled particle is attached to the tile map and placed at the object's position and
 * cell.
 */
#include "abilities/ThunderBulletNode.h"

#include "actors/Actor.h"
#include "core/Utils.h"
#include "render/audio/AudioBase.h"
#include "render/audio/AudioSourceManager.h"
#include "render/canvas/ParticleCtrl.h"
#include "render/canvas/ParticlePool.h"
#include "world/objects/ISceneObjMap.h"
#include "world/tilemap/SpriteTileMap.h"

namespace varnos {

void ThunderBulletNode::SetBulletName(SceneObj* hurter, const std::string& bulletName) {
  SetBulletPath(hurter, SceneObj::kEffectFolder + bulletName);
}

void ThunderBulletNode::SetBulletPath(SceneObj* hurter, std::string path) {
  sceneObj_ = hurter;
  path_ = std::move(path);
}

void ThunderBulletNode::ResetData() {
  PerformNode::ResetData();
  path_.clear();
  sceneObj_.reset();
}

void ThunderBulletNode::OnEnter() {
  // Played before the target is checked, so the sound is heard even when the target is gone.
  if (AudioSourceManager* audio = AudioSourceManager::Instance()) audio->PlaySound(kSound, false);
  SceneObj* target = sceneObj_.get();
  if (!target) return;
  if (dynamic_cast<Actor*>(target)) {
    target->ShowEffectByPath(0, path_, false);
    return;
  }
  ParticleCtrl* effect = ParticlePool::Instance().GetObject(path_);
  // With no effect to be had from the pool, the strike is its sound alone.
  if (!effect) return;
  effect->SetTurnOn(true);
  ISceneObjMap* map = ISceneObjMap::Current();
  SpriteTileMap* tileMap = map ? map->tileMap() : nullptr;
  Utils::SetTransParent(effect->gameObject(), tileMap ? tileMap->transform() : nullptr);
  effect->transform()->SetPosition(target->position());
  effect->SetObstacleLayer(target->xPos(), target->yPos(), CanvasWeight::Weight1);
}

}  // namespace varnos
