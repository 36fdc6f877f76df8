/*
 * Shows an effect on a target or on a map cell, then plays the sound and shakes the camera if
 * asked. The SetEffect overload that was called last decides between target and cell, and
 * isShareCamera is set separately by the builder. Neither the sound nor the shake depends on
 * whether an effect was found.
 */
#include "abilities/EffectNode.h"

#include <memory>

#include "core/Utils.h"
#include "core/curves/Curve.h"
#include "platform/base/Random.h"
#include "render/audio/AudioBase.h"
#include "render/audio/AudioSourceManager.h"
#include "render/canvas/ParticleCtrl.h"
#include "render/canvas/ParticlePool.h"
#include "world/objects/ISceneObjMap.h"
#include "world/tilemap/SpriteTileMap.h"
#include "world/views/FollowCamera.h"

namespace varnos {

namespace {

// Jolts the map camera by a fresh offset within the amplitude on every tick for the time, then
// takes the last offset back; the camera's own follow smooths in between.
void ShakeCamera(float amplitude, float time) {
  FollowCamera* camera = FollowCamera::Instance();
  if (!camera || !camera->trans) return;
  // The transform is looked up again through the Ref on each tick, so a camera destroyed during
  // the shake ends the jolts quietly.
  engine::Ref<engine::Transform> trans(camera->trans);
  // Shared by both callbacks below, so that the closing one knows the last offset to take back.
  auto offset = std::make_shared<engine::Vector3>();
  auto apply = [trans, offset](engine::Vector3 next) {
    engine::Transform* t = trans.get();
    if (!t) return;
    // Only the offset is exchanged, so movement by the follow between ticks is kept. At x 10.05
    // with an old offset of 0.05, a next offset of -0.02 gives 9.98.
    t->SetPosition(t->position() - *offset + next);
    *offset = next;
  };
  // The curve serves as a clock only: its value is ignored by the tick callback.
  Curve::StartCurve(
      camera->gameObject(), Ease::Type::Linear, 0.0f, 1.0f, time,
      [apply, amplitude](float) {
        apply({engine::Random::Range(-amplitude, amplitude),
               engine::Random::Range(-amplitude, amplitude), 0});
      },
      [apply] {
        apply({0, 0, 0});
      });
}

}  // namespace

void EffectNode::SetEffect(LifeTarget* target, ActorPlace place, std::string path,
                           std::string sound) {
  mLifeTarget = target;
  mPlace = place;
  mPath = std::move(path);
  mSound = std::move(sound);
}

void EffectNode::SetEffect(std::int32_t x, std::int32_t y, std::string path, std::string sound) {
  // Dropping the target is what makes OnEnter take the cell branch.
  mLifeTarget.reset();
  mLx = x;
  mLy = y;
  mPath = std::move(path);
  mSound = std::move(sound);
}

void EffectNode::ResetData() {
  PerformNode::ResetData();
  mLifeTarget.reset();
  // No SetEffect call touches this flag, so without the reset a node used again would shake the
  // camera for its next effect.
  isShareCamera = false;
}

void EffectNode::OnEnter() {
  if (LifeTarget* target = mLifeTarget.get()) {
    target->ShowEffect(mPlace, mPath, false);
  } else if (ParticleCtrl* effect =
                 ParticlePool::Instance().GetObject(SceneObj::kEffectFolder + mPath)) {
    effect->SetTurnOn(true);
    ISceneObjMap* map = ISceneObjMap::Current();
    SpriteTileMap* tileMap = map ? map->tileMap() : nullptr;
    // The effect hangs under the tile map if there is one; its position is set only after the
    // parent has changed.
    Utils::SetTransParent(effect->gameObject(), tileMap ? tileMap->transform() : nullptr);
    effect->transform()->SetPosition(Utils::CoordinationToPoint(mLx, mLy));
    effect->SetObstacleLayer(mLx, mLy, CanvasWeight::Weight1);
  }
  if (!mSound.empty())
    if (AudioSourceManager* audio = AudioSourceManager::Instance()) audio->PlaySound(mSound, false);
  if (isShareCamera) ShakeCamera(kShakeAmplitude, kShakeTime);
}

}  // namespace varnos
