/*
 * Holds on to the actor found on the step's cell and turns its death into the step's arrival.
 * CanShow captures the actor, OnShow hooks the map's death event, and GetGuideTransform leads to
 * wherever the actor now stands. Finishing or destroying the step unhooks the event.
 */
#include "features/guide/GuideMobAttack.h"

#include "actors/Actor.h"
#include "world/manager/TileMapManager.h"

namespace varnos {

GuideMobAttack::~GuideMobAttack() { RemoveDeathHandler(); }

bool GuideMobAttack::CanShow() {
  if (!MainScreenReady()) return false;
  const TileMapManager* map = TileMapManager::current();
  // A call that finds nobody on the cell leaves the actor held earlier in place, so the answer
  // rests on the held reference.
  if (Actor* actor = map ? map->GetSceneActor(mLx, mLy) : nullptr)
    mMobActor = SceneObjRef<Actor>(actor);
  return mMobActor.get() != nullptr;
}

void GuideMobAttack::OnShow() {
  // Unhooking first keeps a repeated OnShow from leaving two handlers behind.
  RemoveDeathHandler();
  mMap = TileMapManager::current();
  if (mMap) mMap->actionActorDie += {this, &GuideMobAttack::OnActorDeath};
  GuideLeadStep::OnShow();
}

void GuideMobAttack::OnFinish() {
  RemoveDeathHandler();
  GuideLeadStep::OnFinish();
}

// The map the handler went on may have been torn down since; only the live one is touched.
void GuideMobAttack::RemoveDeathHandler() {
  if (mMap && mMap == TileMapManager::current())
    mMap->actionActorDie -= {this, &GuideMobAttack::OnActorDeath};
  mMap = nullptr;
}

engine::Transform* GuideMobAttack::GetGuideTransform() {
  Actor* actor = mMobActor.get();
  if (!actor) {
    mStep = 0;
    return nullptr;
  }
  return LeadTo(actor->xPos(), actor->yPos(), kAttackButton, false);
}

void GuideMobAttack::OnActorDeath(Actor* actor) {
  if (actor && actor == mMobActor.get()) SetArrive();
}

}  // namespace varnos
