#include "abilities/perform/CompositeNode.h"

#include "core/pools/NodePool.h"

namespace varnos {

void CompositeNode::AddNode(PerformNodePtr node) {
  if (node) cmdList_.push_back(std::move(node));
}

void CompositeNode::GiveBack(std::size_t index) {
  PerformNodePtr child = std::move(cmdList_[index]);
  cmdList_.erase(cmdList_.begin() + static_cast<std::ptrdiff_t>(index));
  NodePool::ReplacePool(std::move(child));
}

void CompositeNode::ResetData() {
  PerformNode::ResetData();
  // Children are taken out of the list before they go back, so the list stays whole.
  for (std::size_t i = 0; i < cmdList_.size(); ++i) {
    PerformNodePtr child = std::move(cmdList_[i]);
    NodePool::ReplacePool(std::move(child));
  }
  cmdList_.clear();
}

}  // namespace varnos
