/*
 * Pins down how perform nodes are stepped, combined and recycled, using small leaves that write to
 * a shared log. A sequence or parallel node steps its children and hands finished ones back to the
 * pool, and a runner owns one tree at a time and calls back at its end. Waiting leaves end through
 * a completion handle, which must lose its effect once the leaf has been given back. Pool counts
 * serve throughout as proof that nodes were returned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/perform/ParallelNode.h"
#include "abilities/perform/PerformNode.h"
#include "abilities/perform/SequenceNode.h"
#include "abilities/perform/ThingNode.h"
#include "core/pools/NodePool.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos {

// Leaves for the tests, writing what they do to a shared log.
inline std::vector<std::string> gLog;

// Enters, succeeds and exits within a single RunNode. ResetData clears the tag, so a leaf taken
// from the pool again does not log under its old name.
class InstantLeaf : public PerformNode {
 public:
  std::string tag;
  void ResetData() override {
    PerformNode::ResetData();
    tag.clear();
  }

 protected:
  void OnEnter() override { gLog.push_back("enter " + tag); }
  ActionResult OnExcute() override { return ActionResult::Success; }
  void OnExit() override { gLog.push_back("exit " + tag); }
};

// Only the result differs from its base; it still logs its enter and exit, which shows that a
// failing leaf is closed in the same way.
class FailLeaf : public InstantLeaf {
 protected:
  ActionResult OnExcute() override { return ActionResult::Failure; }
};

// Waits until its completion handle is called, as an animation's end would.
class WaitLeaf : public PerformNode {
 public:
  std::string tag;
  Completion done;
  void ResetData() override {
    PerformNode::ResetData();
    tag.clear();
  }

 protected:
  void OnEnter() override {
    gLog.push_back("enter " + tag);
    // A new handle is made on every entry, so each use of a pooled leaf has its own.
    done = MakeCompletion();
  }
};

namespace {

// The tag is set after the leaf has left the pool, since resetting clears it.
template <class T>
std::unique_ptr<T> Leaf(const std::string& tag) {
  auto n = NodePool::GetNode<T>();
  n->tag = tag;
  return n;
}

class PerformNodeTest : public ::testing::Test {
 protected:
  // The log outlives each test, so it is emptied here to keep the expected lists exact.
  PerformNodeTest() { gLog.clear(); }
  // The node pool is the world's own.
  engine::testing::World world;
};

TEST_F(PerformNodeTest, EmptyCompositesSucceedAtOnce) {
  auto seq = NodePool::GetNode<SequenceNode>();
  auto par = NodePool::GetNode<ParallelNode>();
  EXPECT_EQ(seq->RunNode(), ActionResult::Success);
  EXPECT_EQ(par->RunNode(), ActionResult::Success);
  EXPECT_EQ(seq->actionResult(), ActionResult::Running);  // the step's result is not stored
  // A null child is dropped and not stored, so a caller may pass on an empty result unchecked.
  seq->AddNode(nullptr);
  EXPECT_TRUE(seq->cmdList().empty());
}

TEST_F(PerformNodeTest, ASequenceRunsInstantChildrenInOneStepUpToTheFirstThatWaits) {
  auto seq = NodePool::GetNode<SequenceNode>();
  seq->AddNode(Leaf<InstantLeaf>("a"));
  seq->AddNode(Leaf<FailLeaf>("b"));  // a failure counts as finished
  seq->AddNode(Leaf<InstantLeaf>("c"));
  auto wait = Leaf<WaitLeaf>("w");
  WaitLeaf* w = wait.get();
  seq->AddNode(std::move(wait));
  EXPECT_EQ(seq->RunNode(), ActionResult::Running);
  EXPECT_EQ(gLog, (std::vector<std::string>{"enter a", "exit a", "enter b", "exit b", "enter c",
                                            "exit c", "enter w"}));
  // The three finished children have left the list and only the waiting one remains.
  EXPECT_EQ(seq->cmdList().size(), 1u);
  // Leaves "a" and "c" are back in the pool. The failing leaf is counted apart although it derives
  // from InstantLeaf, so the lists go by exact class.
  EXPECT_EQ(NodePool::Count<InstantLeaf>(), 2);
  EXPECT_EQ(NodePool::Count<FailLeaf>(), 1);
  EXPECT_EQ(seq->RunNode(), ActionResult::Running);
  w->done();
  // Calling the handle does not step the tree; the sequence notices the end on its next step.
  EXPECT_EQ(seq->RunNode(), ActionResult::Success);
  EXPECT_EQ(NodePool::Count<WaitLeaf>(), 1);
}

TEST_F(PerformNodeTest, AParallelNodeStepsEveryChildAndDropsTheFinished) {
  auto par = NodePool::GetNode<ParallelNode>();
  auto w1 = Leaf<WaitLeaf>("w1");
  auto w2 = Leaf<WaitLeaf>("w2");
  WaitLeaf* p1 = w1.get();
  WaitLeaf* p2 = w2.get();
  par->AddNode(std::move(w1));
  par->AddNode(Leaf<InstantLeaf>("i"));
  par->AddNode(std::move(w2));
  EXPECT_EQ(par->RunNode(), ActionResult::Running);
  // Children are stepped in the order they were added, and "i" finishing in the middle does not
  // make the step skip "w2".
  EXPECT_EQ(gLog, (std::vector<std::string>{"enter w1", "enter i", "exit i", "enter w2"}));
  EXPECT_EQ(par->cmdList().size(), 2u);
  // The later child ends first here, so the parallel node must not depend on the order of
  // completion.
  p2->done();
  EXPECT_EQ(par->RunNode(), ActionResult::Running);
  p1->done();
  EXPECT_EQ(par->RunNode(), ActionResult::Success);
}

TEST_F(PerformNodeTest, ResettingATreeGivesEveryNodeBackToItsClassList) {
  auto par = NodePool::GetNode<ParallelNode>();
  auto seq = NodePool::GetNode<SequenceNode>();
  seq->AddNode(Leaf<WaitLeaf>("w"));
  seq->AddNode(Leaf<InstantLeaf>("i"));
  par->AddNode(std::move(seq));
  par->AddNode(Leaf<InstantLeaf>("j"));
  // The tree was never run, yet giving back the root returns its nested children too: two instant
  // leaves, one from the sequence and one directly below the root.
  NodePool::ReplacePool(std::move(par));
  EXPECT_EQ(NodePool::Count<ParallelNode>(), 1);
  EXPECT_EQ(NodePool::Count<SequenceNode>(), 1);
  EXPECT_EQ(NodePool::Count<WaitLeaf>(), 1);
  EXPECT_EQ(NodePool::Count<InstantLeaf>(), 2);
  auto again = NodePool::GetNode<ParallelNode>();
  EXPECT_TRUE(again->cmdList().empty());
  EXPECT_EQ(again->actionResult(), ActionResult::Inactive);
  EXPECT_EQ(NodePool::GetNode<InstantLeaf>()->tag, "");
}

TEST_F(PerformNodeTest, ALateCompletionOfAnEarlierUseChangesNothing) {
  auto wait = Leaf<WaitLeaf>("w");
  WaitLeaf* w = wait.get();
  w->RunNode();
  PerformNode::Completion stale = w->done;
  NodePool::ReplacePool(std::move(wait));
  auto reused = NodePool::GetNode<WaitLeaf>();
  // The pool hands out the same object again, so an address cannot tell the old use from the new
  // one; the handle has to.
  ASSERT_EQ(reused.get(), w);
  reused->RunNode();
  stale();
  EXPECT_EQ(reused->actionResult(), ActionResult::Running);
  EXPECT_FALSE(stale.current());
  // Dropped from the pool altogether: the handle reads the node as gone.
  PerformNode::Completion dangling = reused->done;
  // This destroys the node outright, unlike ReplacePool, so the handle must not touch it when
  // called.
  reused.reset();
  EXPECT_FALSE(dangling.current());
  dangling();
}

TEST_F(PerformNodeTest, NodeNamesAreTheClassNames) {
  auto seq = NodePool::GetNode<SequenceNode>();
  EXPECT_EQ(seq->nodeName(), "SequenceNode");
  // Held through the base type, the leaf still reports its own class.
  std::unique_ptr<PerformNode> leaf = Leaf<WaitLeaf>("x");
  EXPECT_EQ(leaf->nodeName(), "WaitLeaf");
}

// The runner lives in the fixture, and ends counts the callbacks that were run.
class ThingNodeTest : public PerformNodeTest {
 protected:
  ThingNode runner;
  int ends = 0;
};

TEST_F(ThingNodeTest, ATreeOfInstantLeavesFinishesWhenHandedOver) {
  auto seq = NodePool::GetNode<SequenceNode>();
  seq->AddNode(Leaf<InstantLeaf>("a"));
  seq->AddNode(Leaf<InstantLeaf>("b"));
  // ExecuteNode takes the first step itself, so the callback has already run when it returns.
  runner.ExecuteNode(std::move(seq), [&] { ++ends; });
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(runner.CompleteThing());
  EXPECT_EQ(NodePool::Count<SequenceNode>(), 1);
  EXPECT_EQ(runner.RunNode(), ActionResult::Running);  // never finished itself
}

TEST_F(ThingNodeTest, NoNodeCallsTheCallbackAtOnce) {
  runner.ExecuteNode(nullptr, [&] { ++ends; });
  EXPECT_EQ(ends, 1);
  runner.ExecuteNode(nullptr, nullptr);
  EXPECT_EQ(ends, 1);
}

TEST_F(ThingNodeTest, ReplacingARunningTreeDropsItWithoutItsCallback) {
  auto first = Leaf<WaitLeaf>("first");
  // Adding 100 here and 1 below makes the sum tell which callback ran: the expected 1 rules out
  // the first.
  runner.ExecuteNode(std::move(first), [&] { ends += 100; });
  auto second = Leaf<WaitLeaf>("second");
  WaitLeaf* s = second.get();
  runner.ExecuteNode(std::move(second), [&] { ++ends; });
  // The second leaf was taken while the first was still in use, so the one in the pool is the
  // first, returned on being replaced.
  EXPECT_EQ(NodePool::Count<WaitLeaf>(), 1);
  s->done();
  runner.RunNode();
  EXPECT_EQ(ends, 1);
}

TEST_F(ThingNodeTest, AFailingRootLeavesTheRunnerEmptyWithoutItsCallback) {
  runner.ExecuteNode(Leaf<FailLeaf>("f"), [&] { ++ends; });
  EXPECT_TRUE(runner.CompleteThing());
  EXPECT_EQ(ends, 0);
}

TEST_F(ThingNodeTest, TheEndCallbackMayHandOverTheNextTree) {
  std::vector<std::string> order;
  runner.ExecuteNode(Leaf<InstantLeaf>("one"), [&] {
    order.push_back("end one");
    // The second tree is handed over from inside the first one's callback and finishes there, so
    // both entries are present when the outer call returns.
    runner.ExecuteNode(Leaf<InstantLeaf>("two"), [&] { order.push_back("end two"); });
  });
  EXPECT_EQ(order, (std::vector<std::string>{"end one", "end two"}));
  EXPECT_TRUE(runner.CompleteThing());
}

TEST_F(ThingNodeTest, ALockedRunnerRefusesTrees) {
  runner.SetLockThing(true);
  runner.ExecuteNode(Leaf<WaitLeaf>("w"), [&] { ++ends; });
  EXPECT_TRUE(runner.CompleteThing());
  // The refused tree is returned to the pool, not leaked or kept for later.
  EXPECT_EQ(NodePool::Count<WaitLeaf>(), 1);
  EXPECT_EQ(ends, 0);
  runner.SetLockThing(false);
  runner.ExecuteNode(Leaf<WaitLeaf>("w"), nullptr);
  EXPECT_FALSE(runner.CompleteThing());
  runner.ResetData();
  EXPECT_TRUE(runner.CompleteThing());
  // The count is 1 and not 2 because the second hand-over took the same pooled leaf out again, and
  // ResetData put it back.
  EXPECT_EQ(NodePool::Count<WaitLeaf>(), 1);
}

}  // namespace
}  // namespace varnos
