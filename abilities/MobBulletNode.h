#pragma once

#include <memory>
#include <string>

#include "abilities/Bullet.h"
#include "abilities/ButtleBaseNode.h"
#include "world/objects/ActorPlace.h"

namespace varnos {

// A projectile flown from one world position to another at 25 units a second; each object on
// the actor layer of a cell it enters sets off the nodes kept for it (with the explosion shown
// there), and the nodes of objects it never crossed go off when it arrives.
class MobBulletNode : public ButtleBaseNode {
 public:
  static constexpr float kSpeed = 25.0f;
  static constexpr float kHeight = 1.5f;

  // `bulletName` is the projectile's resource path, `explosionName` an effect name (empty for
  // none).
  void SetBullet(std::string bulletName, std::string explosionName, bool ignoreDirection,
                 ActorPlace actorplace);
  void SetBulletPath(const engine::Vector3& start, const engine::Vector3& end,
                     const engine::Vector3& offPos, float height);
  void SetBulletPathTrail(Bullet::BulletPathTrail trail) { mBulletPathTrail = trail; }

  const std::string& bulletName() const { return mBulletName; }
  const std::string& explosionName() const { return mExplodenName; }
  const engine::Vector3& startPos() const { return mStartPos; }
  const engine::Vector3& endPos() const { return mEndPos; }
  float height() const { return mHeight; }
  Bullet* bullet() const { return mBullet.get(); }

  void ResetData() override;

 protected:
  void OnEnter() override;

 private:
  void OnCell(int x, int y);

  std::string mBulletName;
  std::string mExplodenName;
  ActorPlace mExplosionActorPlace = ActorPlace::center;
  std::unique_ptr<Bullet> mBullet;
  engine::Vector3 mStartPos;
  engine::Vector3 mEndPos;
  engine::Vector3 mOffPos;
  float mHeight = kHeight;
  bool mbIgnoreDirection = false;
  Bullet::BulletPathTrail mBulletPathTrail = Bullet::BulletPathTrail::line;
};

}  // namespace varnos
