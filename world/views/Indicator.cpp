/*
 * Follows the hero's cell changes while enabled and destroys the marker's particle when both share
 * a cell.
 */
#include "world/views/Indicator.h"

#include "actors/Player.h"
#include "platform/objects/GameObject.h"

namespace varnos {

void Indicator::Awake() { particleCtrl = gameObject()->GetComponent<ParticleCtrl>(); }

void Indicator::OnEnable() {
  Player* hero = Player::Instance();
  if (!hero) return;
  hero->actionCoordinateChange() +=
      ICanvasSceneObj::CoordinateChange::Handler(this, &Indicator::CoordinateChange);
  // Kept so that OnDisable unsubscribes from the same object, even if Player::Instance() gives
  // another one by then.
  mHero = engine::Ref<SceneObj>(hero);
}

void Indicator::OnDisable() {
  if (SceneObj* hero = mHero.get())
    hero->actionCoordinateChange() -=
        ICanvasSceneObj::CoordinateChange::Handler(this, &Indicator::CoordinateChange);
  mHero.reset();
}

void Indicator::CoordinateChange(ICanvasSceneObj* obj, int /*lastX*/, int /*lastY*/) {
  ParticleCtrl* effect = particleCtrl.get();
  if (!obj || !effect) return;
  if (obj->xPos() == effect->xPos() && obj->yPos() == effect->yPos()) effect->DestroyParticle();
}

}  // namespace varnos
