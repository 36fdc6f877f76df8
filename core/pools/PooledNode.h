#pragma once

#include <string_view>
#include <typeindex>

namespace varnos {

// What the node pool needs of a node: a reset before reuse and the name of its own run-time
// class. The perform nodes of the action trees implement it.
class PooledNode {
 public:
  PooledNode() = default;
  PooledNode(const PooledNode&) = delete;
  PooledNode& operator=(const PooledNode&) = delete;
  virtual ~PooledNode() = default;

  // Puts the node back into its initial state and drops its references.
  virtual void ResetData() = 0;

  // The class name of the node's own run-time class; classes of the game's namespace are named
  // without it ("SequenceNode"), others with their full namespace.
  std::string_view nodeName() const { return ClassName(typeid(*this)); }
  static std::string_view ClassName(const std::type_info& type);
};

}  // namespace varnos
