#pragma once

#include <vector>

#include "abilities/SceneObjRef.h"
#include "abilities/perform/PerformNode.h"
#include "actors/Actor.h"
#include "world/grid/XyNode.h"

namespace varnos {

// A walk along cells decided at planning: the actor walks them (a first cell equal to its own is
// not walked to) playing "move", then stands. A walk the actor gives up ends with Failure.
class MoveNode : public PerformNode {
 public:
  static constexpr const char* kMoveClip = "move";
  static constexpr const char* kStandClip = "stand";

  void SetPath(Actor* actor, std::vector<XyNode> curPath);
  // The actor's current cell, then (x, y).
  void SetPos(Actor* actor, int x, int y);
  Actor* actor() const { return actor_.get(); }
  const std::vector<XyNode>& path() const { return path_; }
  void ResetData() override;

 protected:
  void OnEnter() override;
  ActionResult OnExcute() override;

 private:
  std::vector<XyNode> path_;
  SceneObjRef<Actor> actor_;
};

}  // namespace varnos
