#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/MoveDirection.h"
#include "platform/base/EnumInfo.h"
#include "platform/base/Ref.h"
#include "platform/base/Vector3.h"

namespace varnos {

class ParticleCtrl;

// A projectile effect flown from one world position to another in a line or an arc, reporting
// each map cell it enters. Owned by the projectile node that launched it, which recycles it;
// used for one flight.
class Bullet : public engine::Weakable {
 public:
  ENGINE_NESTED_ENUM(BulletPathTrail, int, line = 0, parabola = 1)
  using PathCallback = std::function<void(int x, int y)>;
  using CompleteCallback = std::function<void()>;

  // A bullet carrying the pooled effect of the path, turned on, offset and turned to the
  // facing unless `ignoreDirection`; without the effect it still flies, invisibly.
  static std::unique_ptr<Bullet> NewBullet(std::string_view path, std::string_view explosion,
                                           const engine::Vector3& offset, MoveDirection direction,
                                           bool ignoreDirection);
  Bullet() = default;
  Bullet(const Bullet&) = delete;
  Bullet& operator=(const Bullet&) = delete;
  // Recycles a bullet still in flight.
  ~Bullet();

  void SetData(std::string_view path, std::string_view explosion, const engine::Vector3& offset,
               MoveDirection direction, bool ignoreDirection);
  // Flies from start to end at the speed (world units per second of game time), lifted by the
  // height (and by the arc), calling `path` once for each cell entered and `complete` at the
  // end. A flight of no length, or at a speed that is not positive, ends at once.
  void Send(BulletPathTrail trail, const engine::Vector3& start, const engine::Vector3& end,
            float height, float speed, PathCallback path, CompleteCallback complete);
  // Gives the effect back and stops the flight; `complete` is not called.
  void Recycle();

  ParticleCtrl* mCanvas() const { return canvas_.get(); }
  std::int64_t mCurveId() const { return curveId_; }
  const std::string& mExplosionPath() const { return explosionPath_; }
  bool flying() const { return flying_; }

 private:
  void Tick(engine::Vector3 p);
  void Arrive();

  engine::Ref<ParticleCtrl> canvas_;
  std::int64_t curveId_ = 0;
  std::string explosionPath_;
  BulletPathTrail trail_ = BulletPathTrail::line;
  float height_ = 0;
  float startTime_ = 0;
  float arcA_ = 0;
  float arcK_ = 0;
  bool flying_ = false;
  bool ticked_ = false;
  bool hasCell_ = false;
  int cellX_ = 0;
  int cellY_ = 0;
  PathCallback path_;
  CompleteCallback complete_;
};

}  // namespace varnos
