/*
 * Collects hook results in one pooled parallel node that is made on demand.
 */
#include "abilities/perform/HookNodes.h"

#include "core/pools/NodePool.h"

namespace varnos {

// After Take or a move node_ is null, so ReplacePool has to accept null.
HookNodes::~HookNodes() { NodePool::ReplacePool(std::move(node_)); }

HookNodes HookNodes::Always() {
  HookNodes nodes;
  nodes.node_ = NodePool::GetNode<ParallelNode>();
  return nodes;
}

void HookNodes::Add(PerformNodePtr node) {
  if (!node) return;
  if (!node_) node_ = NodePool::GetNode<ParallelNode>();
  node_->AddNode(std::move(node));
}

}  // namespace varnos
