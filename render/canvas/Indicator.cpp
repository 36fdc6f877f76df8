/*
 * Listens to the hero's cell changes while enabled and ends the marker's effect when the hero's
 * cell equals the effect's.
 */
#include "render/canvas/Indicator.h"

#include "platform/objects/GameObject.h"

namespace varnos {

void Indicator::Awake() { particleCtrl = gameObject()->GetComponent<ParticleCtrl>(); }

void Indicator::OnEnable() {
  mHero = Hero();
  if (mHero)
    mHero->actionCoordinateChange() +=
        ICanvasSceneObj::CoordinateChange::Handler(this, &Indicator::CoordinateChange);
}

void Indicator::OnDisable() {
  // Unsubscribes only if the source still names the same hero; otherwise the stored pointer may
  // refer to an object that is gone and must not be followed.
  if (ICanvasSceneObj* hero = Hero(); hero && hero == mHero)
    hero->actionCoordinateChange() -=
        ICanvasSceneObj::CoordinateChange::Handler(this, &Indicator::CoordinateChange);
  mHero = nullptr;
}

void Indicator::CoordinateChange(ICanvasSceneObj* obj, int /*lastX*/, int /*lastY*/) {
  ParticleCtrl* effect = particleCtrl.get();
  if (!obj || !effect) return;
  if (obj->xPos() == effect->xPos() && obj->yPos() == effect->yPos()) effect->DestroyParticle();
}

}  // namespace varnos
