#pragma once

#include <functional>

#include "abilities/perform/PerformNode.h"

namespace varnos {

// Runs the one action tree being played. Never finishes itself: stepping it with no tree
// answers Running. Owned by its round controller, never pooled.
class ThingNode : public PerformNode {
 public:
  // Makes the node the current tree (giving back any tree still held, unplayed) and runs its
  // first step at once; with no node the callback runs at once. Refused while locked.
  void ExecuteNode(PerformNodePtr node, std::function<void()> callback);
  bool CompleteThing() const { return mCurNode == nullptr; }
  bool lockThing() const { return mbLockThing; }
  void SetLockThing(bool lock) { mbLockThing = lock; }

  void ResetData() override;

 protected:
  ActionResult OnExcute() override;

 private:
  void DropTree();

  PerformNodePtr mCurNode;
  std::function<void()> actionEnd;
  bool mbLockThing = false;
};

}  // namespace varnos
