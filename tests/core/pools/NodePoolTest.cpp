/*
 * Checks that pooled nodes are reset when given back, kept apart by their exact class and handed
 * out again oldest first. Ownership moves with the unique_ptr: GetNode gives a node to the caller,
 * and ReplacePool takes it back and calls ResetData. The node classes below count their resets or
 * own children, so that the effects can be seen from outside.
 */
#include "core/pools/NodePool.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/support/objects/EngineTestSupport.h"

namespace varnos {

// Test nodes in the game's namespace, so that their names lose it.
class LeafNode : public PooledNode {
 public:
  int resets = 0;
  int payload = 0;
  void ResetData() override {
    ++resets;
    payload = 0;
  }
};

// Adds nothing but its type, which is what decides the pool a node goes to.
class SpecialLeaf : public LeafNode {};

class TreeNode : public PooledNode {
 public:
  std::vector<std::unique_ptr<PooledNode>> kids;
  void ResetData() override {
    // Each child goes to the pool of its own class. The vector is then cleared because it holds
    // just moved-from, null pointers.
    for (auto& k : kids) NodePool::ReplacePool(std::move(k));
    kids.clear();
  }
};

namespace other {
class Foreign : public PooledNode {
 public:
  void ResetData() override {}
};
}  // namespace other

namespace {

class NodePoolTest : public ::testing::Test {
 protected:
  // The pool is the world's own.
  engine::testing::World world;
};

TEST_F(NodePoolTest, NodesComeBackFirstInFirstOut) {
  auto a = NodePool::GetNode<LeafNode>();
  auto b = NodePool::GetNode<LeafNode>();
  ASSERT_NE(a, b);
  LeafNode* ra = a.get();
  LeafNode* rb = b.get();
  a->payload = 5;
  NodePool::ReplacePool(std::move(a));
  NodePool::ReplacePool(std::move(b));
  EXPECT_EQ(NodePool::Count<LeafNode>(), 2);
  auto first = NodePool::GetNode<LeafNode>();
  EXPECT_EQ(first.get(), ra);
  EXPECT_EQ(first->payload, 0);
  EXPECT_EQ(first->resets, 1);
  // The returned pointer is a temporary, so this node is destroyed at the end of the statement and
  // not given back; the count below is 0.
  EXPECT_EQ(NodePool::GetNode<LeafNode>().get(), rb);
  EXPECT_EQ(NodePool::Count<LeafNode>(), 0);
}

TEST_F(NodePoolTest, GivingBackATreeReturnsItsChildrenReset) {
  auto tree = NodePool::GetNode<TreeNode>();
  tree->kids.push_back(NodePool::GetNode<LeafNode>());
  tree->kids.push_back(NodePool::GetNode<SpecialLeaf>());
  NodePool::ReplacePool(std::move(tree));
  EXPECT_EQ(NodePool::Count<TreeNode>(), 1);
  EXPECT_EQ(NodePool::Count<LeafNode>(), 1);
  EXPECT_EQ(NodePool::Count<SpecialLeaf>(), 1);
  EXPECT_TRUE(NodePool::GetNode<TreeNode>()->kids.empty());
}

TEST_F(NodePoolTest, ASubclassNodeIsNeverHandedOutForItsBase) {
  NodePool::ReplacePool(std::make_unique<SpecialLeaf>());
  EXPECT_EQ(NodePool::Count<LeafNode>(), 0);
  auto leaf = NodePool::GetNode<LeafNode>();
  // Applied to a reference of a polymorphic type, typeid gives the class of the object itself, not
  // PooledNode.
  const PooledNode& node = *leaf;
  EXPECT_EQ(typeid(node), typeid(LeafNode));
  EXPECT_EQ(NodePool::Count<SpecialLeaf>(), 1);
}

TEST_F(NodePoolTest, NothingIsIgnoredAndClearDropsEverything) {
  NodePool::ReplacePool(nullptr);
  NodePool::ReplacePool(std::make_unique<LeafNode>());
  NodePool::ClearPool();
  EXPECT_EQ(NodePool::Count<LeafNode>(), 0);
}

TEST_F(NodePoolTest, NodeNamesAreTheRunTimeClassNames) {
  std::unique_ptr<PooledNode> special = std::make_unique<SpecialLeaf>();
  EXPECT_EQ(special->nodeName(), "SpecialLeaf");
  EXPECT_EQ(other::Foreign().nodeName(), "other::Foreign");
}

}  // namespace
}  // namespace varnos
