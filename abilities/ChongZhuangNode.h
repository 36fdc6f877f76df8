#pragma once

#include <cstdint>
#include <vector>

#include "abilities/SceneObjRef.h"
#include "abilities/perform/PerformNode.h"
#include "actors/Actor.h"
#include "world/grid/XyNode.h"

namespace varnos {

// A charge straight ahead in the actor's facing over a number of cells, that many times faster
// than a walk; the normal speed comes back however it ends.
class ChongZhuangNode : public PerformNode {
 public:
  void SetInfo(Actor* actor, std::int32_t dis);
  Actor* actor() const { return mActor.get(); }
  std::int32_t distance() const { return mDistance; }
  const std::vector<XyNode>& path() const { return path_; }
  void ResetData() override;

 protected:
  void OnEnter() override;
  ActionResult OnExcute() override;

 private:
  SceneObjRef<Actor> mActor;
  std::int32_t mDistance = 0;
  std::vector<XyNode> path_;
};

}  // namespace varnos
