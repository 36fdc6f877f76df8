/*
 * Flies a pooled particle effect along a tweened line and reports the map cells it crosses.
 * SetData takes the effect and a curve id, Send starts the tween, Tick places the effect on each
 * step, and Arrive or Recycle ends the flight. The flying_ flag separates a live flight from an
 * ended one, and both endings clear the effect and the callbacks.
 */
#include "abilities/Bullet.h"

#include "core/Utils.h"
#include "core/base/Debuger.h"
#include "core/curves/Curve.h"
#include "core/pools/PoolCtrl.h"
#include "platform/objects/Time.h"
#include "render/canvas/ParticleCtrl.h"
#include "render/canvas/ParticlePool.h"

namespace varnos {

std::unique_ptr<Bullet> Bullet::NewBullet(std::string_view path, std::string_view explosion,
                                          const engine::Vector3& offset, MoveDirection direction,
                                          bool ignoreDirection) {
  auto bullet = std::make_unique<Bullet>();
  bullet->SetData(path, explosion, offset, direction, ignoreDirection);
  return bullet;
}

Bullet::~Bullet() { Recycle(); }

void Bullet::SetData(std::string_view path, std::string_view explosion,
                     const engine::Vector3& offset, MoveDirection direction, bool ignoreDirection) {
  // Taken before the early return below, so a bullet without an effect still has an id for its
  // curve.
  curveId_ = Curve::GenerInstanceID();
  explosionPath_ = std::string(explosion);
  ParticleCtrl* effect = ParticlePool::Instance().GetObject(path);
  canvas_ = effect;
  if (!effect) return;
  effect->SetTurnOn(true);
  effect->SetOffPos(offset);
  effect->transform()->SetParent(nullptr);
  effect->transform()->SetEulerAngles(ignoreDirection ? engine::Vector3::zero()
                                                      : Utils::MoveDirectionEuler(direction));
}

void Bullet::Send(BulletPathTrail trail, const engine::Vector3& start, const engine::Vector3& end,
                  float height, float speed, PathCallback path, CompleteCallback complete) {
  trail_ = trail;
  height_ = height;
  path_ = std::move(path);
  complete_ = std::move(complete);
  hasCell_ = false;
  flying_ = true;
  ticked_ = false;
  if (ParticleCtrl* effect = canvas_.get())
    effect->transform()->SetPosition(start + engine::Vector3(0, height, 0));
  // Distance over speed: 6 units at speed 3 take 2 seconds.
  float duration = speed > 0 ? (end - start).magnitude() / speed : 0.0f;
  if (speed <= 0) Debuger::LogError("Bullet.Send: speed " + std::to_string(speed));
  // Written as a negation so that a NaN duration also ends here; it also keeps a zero duration
  // away from the division for arcK_.
  if (!(duration > 0)) {
    // No flight: the start cell is reported as a first tick would, then it has arrived.
    Tick(start);
    Arrive();
    return;
  }
  // Constants of a parabola that is 0 at both ends and 2.5 at the middle. For a duration of 2,
  // arcA_ is -1 and arcK_ is -2.5: at the start t is -1 and the lift is -2.5 + 2.5 = 0, after one
  // second t is 0 and the lift is 2.5, after two it is 0 again.
  arcA_ = -duration / 2;
  arcK_ = -2.5f / (arcA_ * arcA_);
  // The curve's callbacks hold a weak reference, so a step that comes after the bullet is
  // destroyed finds nothing and does no work.
  engine::Ref<Bullet> self(this);
  Curve::StartCurve(
      curveId_, Ease::Type::Linear, start, end, duration,
      [self](engine::Vector3 p) {
        if (Bullet* b = self.get(); b && b->flying_) b->Tick(p);
      },
      [self] {
        if (Bullet* b = self.get(); b && b->flying_) b->Arrive();
      });
}

void Bullet::Tick(engine::Vector3 p) {
  int x = 0, y = 0;
  // The cell is taken from the point on the line before height and arc are added, so the lift
  // cannot shift it.
  Utils::PointToCoordination(p, x, y);
  p.y += height_;
  // The arc's clock starts with the tween's first tick, where the line starts too.
  if (!ticked_) {
    ticked_ = true;
    startTime_ = engine::Time::time();
  }
  if (trail_ == BulletPathTrail::parabola) {
    float t = engine::Time::time() - startTime_ + arcA_;
    p.y += arcK_ * t * t + 2.5f;
  }
  ParticleCtrl* effect = canvas_.get();
  if (effect) effect->transform()->SetPosition(p);
  // Only a change of cell goes further; hasCell_ lets the first cell through even when it is 0, 0,
  // the fields' initial value.
  if (hasCell_ && x == cellX_ && y == cellY_) return;
  hasCell_ = true;
  cellX_ = x;
  cellY_ = y;
  if (effect) effect->SetObstacleLayer(x, y, CanvasWeight::Weight1);
  // The callback may recycle this bullet.
  if (PathCallback path = path_) path(x, y);
}

void Bullet::Arrive() {
  flying_ = false;
  // The struck effect plays its tail and goes back to its pool by itself.
  if (ParticleCtrl* effect = canvas_.get()) effect->Strike();
  // Let go here so that a later Recycle does not revert an effect that is already returning to its
  // pool.
  canvas_.reset();
  path_ = nullptr;
  // Moved to a local and called last, since the callback may recycle or destroy this bullet; no
  // member is touched after it.
  CompleteCallback complete = std::move(complete_);
  complete_ = nullptr;
  if (complete) complete();
}

// Can be called repeatedly: the first call empties the references and the flag, so the
// destructor's call then finds nothing to give back.
void Bullet::Recycle() {
  if (ParticleCtrl* effect = canvas_.get()) PoolCtrl::Revert(effect);
  canvas_.reset();
  if (flying_) Curve::RemoverCurveQuiet(curveId_);
  flying_ = false;
  path_ = nullptr;
  complete_ = nullptr;
}

}  // namespace varnos
