#include "core/NodePool.h"

namespace varnos {

NodePool::Lists& NodePool::nodePool() {
  static Lists lists;
  return lists;
}

void NodePool::ReplacePool(std::unique_ptr<PooledNode> node) {
  if (!node) return;
  // The list is made before the reset: a composite gives its children back from its reset.
  const PooledNode& ref = *node;
  auto& list = nodePool()[std::type_index(typeid(ref))];
  node->ResetData();
  list.push_back(std::move(node));
}

void NodePool::ClearPool() {
  // Dropping a node may give nodes back (none of ours does): clear a moved-out map.
  Lists dropped;
  dropped.swap(nodePool());
}

}  // namespace varnos
