#include "core/pools/NodePool.h"

#include "platform/objects/PerRuntime.h"
#include "platform/objects/Runtime.h"

namespace varnos {

NodePool::Lists& NodePool::nodePool() {
  static engine::PerRuntime<Lists> lists;
  return *lists;
}

void NodePool::ReplacePool(std::unique_ptr<PooledNode> node) {
  if (!node) return;
  // Without a runtime there is no pool to keep it: the node goes.
  if (!engine::Runtime::Current()) return;
  // The list is made before the reset: a composite gives its children back from its reset.
  const PooledNode& ref = *node;
  auto& list = nodePool()[std::type_index(typeid(ref))];
  node->ResetData();
  list.push_back(std::move(node));
}

void NodePool::ClearPool() {
  if (!engine::Runtime::Current()) return;
  // Dropping a node may give nodes back (none of ours does): clear a moved-out map.
  Lists dropped;
  dropped.swap(nodePool());
}

}  // namespace varnos
