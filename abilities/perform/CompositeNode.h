#pragma once

#include <vector>

#include "abilities/perform/PerformNode.h"

namespace varnos {

// A node that orders its children. It owns them: a child that finishes goes back to the pool at
// once, and a reset gives back every child still held.
class CompositeNode : public PerformNode {
 public:
  // An empty node is ignored.
  void AddNode(PerformNodePtr node);
  const std::vector<PerformNodePtr>& cmdList() const { return cmdList_; }

  void ResetData() override;

 protected:
  CompositeNode() = default;
  // Gives back the child at the index and removes it.
  void GiveBack(std::size_t index);

  std::vector<PerformNodePtr> cmdList_;
};

}  // namespace varnos
