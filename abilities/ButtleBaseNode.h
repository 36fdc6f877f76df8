#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "abilities/SceneObjRef.h"
#include "abilities/perform/ParallelNode.h"
#include "abilities/perform/PerformNode.h"

namespace varnos {

// The base of projectiles: the nodes to set off when the projectile reaches each object, and
// the ones set off and being stepped. It ends in the first step after its flight has ended
// (actionResult Success) and every set-off node has finished.
class ButtleBaseNode : public PerformNode {
 public:
  // Into the parallel node kept for the object, made on its first node.
  void AddNode(SceneObj* sceneObj, PerformNodePtr node);

  // The objects with nodes still waiting, in the order they were first given one.
  std::vector<SceneObj*> waitingObjects() const;
  std::size_t triggeredCount() const { return triggerList_.size(); }

  void ResetData() override;

 protected:
  ActionResult OnExcute() override;
  // Sets off the nodes kept for the object; false when it has none.
  bool Trigger(const SceneObj* sceneObj);
  // Sets off every node still waiting.
  void TriggerAll();

 private:
  struct Waiting {
    const SceneObj* key;
    SceneObjRef<SceneObj> obj;
    std::unique_ptr<ParallelNode> node;
  };
  std::vector<Waiting> triggerNode_;
  std::vector<PerformNodePtr> triggerList_;
};

}  // namespace varnos
