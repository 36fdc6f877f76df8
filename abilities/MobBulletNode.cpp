/*
 * Flies a bullet and turns its reports into hits. SetBullet and SetBulletPath must be called
 * before the node is entered, because OnEnter builds and sends the bullet from their values.
 * During the flight OnCell sets off the nodes kept for the object in the entered cell; on arrival
 * the remaining ones are set off and the node is completed.
 */
#include "abilities/MobBulletNode.h"

#include "actors/Actor.h"
#include "core/Utils.h"
#include "render/canvas/ParticleCtrl.h"
#include "render/canvas/ParticlePool.h"
#include "world/objects/ISceneObjMap.h"
#include "world/tilemap/SpriteTileMap.h"

namespace varnos {

void MobBulletNode::SetBullet(std::string bulletName, std::string explosionName,
                              bool ignoreDirection, ActorPlace actorplace) {
  mBulletName = std::move(bulletName);
  mExplodenName = std::move(explosionName);
  mbIgnoreDirection = ignoreDirection;
  mExplosionActorPlace = actorplace;
}

void MobBulletNode::SetBulletPath(const engine::Vector3& start, const engine::Vector3& end,
                                  const engine::Vector3& offPos, float height) {
  mStartPos = start;
  mEndPos = end;
  mOffPos = offPos;
  mHeight = height;
}

void MobBulletNode::ResetData() {
  ButtleBaseNode::ResetData();
  mBulletName.clear();
  mExplodenName.clear();
  // A bullet still held is recycled before the pointer is let go, as a reset can come in
  // mid-flight.
  if (mBullet) mBullet->Recycle();
  mBullet.reset();
  mStartPos = mEndPos = engine::Vector3::zero();
  mExplosionActorPlace = ActorPlace::center;
  mbIgnoreDirection = false;
  mHeight = kHeight;
  mBulletPathTrail = Bullet::BulletPathTrail::line;
}

void MobBulletNode::OnEnter() {
  // The sprite's facing comes from the straight line between start and end, whatever trail the
  // bullet follows.
  MoveDirection direction = Utils::ToSpriteDirection(mEndPos - mStartPos);
  mBullet = Bullet::NewBullet(mBulletName, mExplodenName, mOffPos, direction, mbIgnoreDirection);
  // The flight's reports belong to this use of the node only.
  Completion use = MakeCompletion();
  mBullet->Send(
      mBulletPathTrail, mStartPos, mEndPos, mHeight, kSpeed,
      [this, use](int x, int y) {
        if (use.current()) OnCell(x, y);
      },
      [this, use] {
        if (!use.current()) return;
        // Comes before use(), so the objects the flight never crossed are set off before the node
        // counts as complete.
        TriggerAll();
        use();
      });
}

void MobBulletNode::OnCell(int x, int y) {
  ISceneObjMap* map = ISceneObjMap::Current();
  SceneObj* obj = map ? map->GetRealSceneObj(3, x, y) : nullptr;
  // An object without a successful Trigger shows no explosion, so the effect appears only where
  // the flight really set something off.
  if (!obj || !Trigger(obj) || mExplodenName.empty()) return;
  if (dynamic_cast<Actor*>(obj)) {
    obj->ShowEffect(mExplosionActorPlace, mExplodenName, false);
    return;
  }
  // Anything but an actor gets a particle from the pool, hung under the tile map and placed 1.5
  // units above the point of its cell.
  ParticleCtrl* effect =
      ParticlePool::Instance().GetObject(SceneObj::kEffectFolder + mExplodenName);
  if (!effect) return;
  SpriteTileMap* tileMap = map->tileMap();
  Utils::SetTransParent(effect->gameObject(), tileMap ? tileMap->transform() : nullptr);
  effect->SetObstacleLayer(x, y, CanvasWeight::Weight2);
  effect->transform()->SetPosition(Utils::CoordinationToPoint(x, y) + engine::Vector3(0, 1.5f, 0));
  effect->SetTurnOn(true);
}

}  // namespace varnos
