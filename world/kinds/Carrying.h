#pragma once

#include <functional>

#include "platform/base/Ref.h"
#include "platform/base/Vector3.h"
#include "render/canvas/SpriteCanvas.h"
#include "world/objects/TileAssembly.h"

namespace varnos {

// A carrier the hero rides: seated, it glides in a straight line to its destination taking the
// rider along, and the rider steps off onto a free neighbouring cell. Its sprite's front part
// (the first front attach sprite) is drawn in front of the rider. No SceneObjType names it: a
// feature that places carriers sets the destination and drives the ride.
class Carrying : public TileAssembly {
 public:
  static constexpr float kDefaultSpeed = 3;

  bool ismove = false;
  engine::Vector3 desPos;
  float speed = kDefaultSpeed;
  engine::Ref<SpriteCanvas> frontCanvas;

  void OnInit() override;
  void OnDestroy() override;

  void SitToCarrying(SceneObj* hero);
  void StartMove(std::function<void()> complete);
  // Whether the carrier is not gliding (a query; it stops nothing).
  bool Stop() const { return !ismove; }
  // False (logged, the rider stays seated) when no neighbour is free.
  bool Debarkation(SceneObj* hero);

 private:
  void MakeFront();
  engine::Vector3 putPoint_;
  engine::Ref<SceneObj> rider_;
};

}  // namespace varnos
