#pragma once

#include <memory>

#include "abilities/perform/ParallelNode.h"
#include "abilities/perform/PerformNode.h"

namespace varnos {

// Gathers the nodes that a run of hooks hands back into one parallel node, taken from the pool
// when the first node arrives (or at once, for the operations that always make theirs); empty
// results add nothing.
class HookNodes {
 public:
  HookNodes() = default;
  HookNodes(HookNodes&&) = default;
  HookNodes& operator=(HookNodes&&) = delete;
  // A node never taken goes back to the pool.
  ~HookNodes();
  // With the parallel node made already.
  static HookNodes Always();

  void Add(PerformNodePtr node);
  bool empty() const { return node_ == nullptr; }
  ParallelNode* node() const { return node_.get(); }
  // The gathered node (nullptr when nothing came); the gatherer is empty afterwards.
  std::unique_ptr<ParallelNode> Take() { return std::move(node_); }

 private:
  std::unique_ptr<ParallelNode> node_;
};

}  // namespace varnos
