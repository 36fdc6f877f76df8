#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "core/base/RingQueue.h"
#include "core/pools/PooledNode.h"

namespace varnos {

// Recycles the nodes of action trees per run-time class, first in first out; the waiting nodes
// belong to the current runtime. A node taken out belongs to its taker (a tree) until it is
// given back.
class NodePool {
 public:
  // A waiting node of exactly class T (reset), or a new one.
  template <class T>
  requires std::is_base_of_v<PooledNode, T> && std::is_default_constructible_v<T>
  static std::unique_ptr<T> GetNode() {
    auto it = nodePool().find(std::type_index(typeid(T)));
    if (it != nodePool().end() && !it->second.empty())
      return std::unique_ptr<T>(static_cast<T*>(it->second.pop_front().release()));
    return std::make_unique<T>();
  }

  // Resets the node and keeps it for reuse; nothing is ignored.
  static void ReplacePool(std::unique_ptr<PooledNode> node);
  // Drops every waiting node.
  static void ClearPool();

  // Waiting nodes of the class.
  template <class T>
  static int Count() {
    auto it = nodePool().find(std::type_index(typeid(T)));
    return it == nodePool().end() ? 0 : static_cast<int>(it->second.size());
  }

 private:
  // Keyed by the run-time class, which its name (PooledNode::nodeName) stands for one to one.
  using Lists = std::unordered_map<std::type_index, RingQueue<std::unique_ptr<PooledNode>>>;
  static Lists& nodePool();
};

}  // namespace varnos
