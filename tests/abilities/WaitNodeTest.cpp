/*
 * Steps two kinds of waiting node by hand and checks what lets each one finish: time passing for
 * one, the team's force-operation flag clearing for the other. Both are polled through RunNode,
 * which answers Running until the condition holds and Success from the step that finds it met.
 */
#include <gtest/gtest.h>

#include "abilities/ShowNoticeNode.h"
#include "abilities/WaitForceOperationNode.h"
#include "abilities/WaitTimeNode.h"
#include "abilities/perform/SequenceNode.h"
#include "core/pools/NodePool.h"
#include "data/team/IGameNotice.h"
#include "data/team/TeamManager.h"
#include "platform/objects/Time.h"
#include "tests/abilities/AbilityTestSupport.h"

namespace varnos {
namespace {

class WaitNodeTest : public ::testing::Test {
 protected:
  testing::AbilityWorld world;
};

TEST_F(WaitNodeTest, AWaitCountsRealTimeEvenWhileGameTimeIsPaused) {
  auto none = NodePool::GetNode<WaitTimeNode>();
  none->SetWaitTime(0);
  EXPECT_EQ(none->RunNode(), ActionResult::Success);

  auto wait = NodePool::GetNode<WaitTimeNode>();
  wait->SetWaitTime(0.5f);
  // A scale of zero stops game time, so the wait can only end by real time: 0.3 leaves it running,
  // and 0.3 + 0.2 reaches the 0.5 asked for.
  engine::Time::SetTimeScale(0);
  EXPECT_EQ(wait->RunNode(), ActionResult::Running);
  world.Step(0.3);
  EXPECT_EQ(wait->RunNode(), ActionResult::Running);
  world.Step(0.2);
  EXPECT_EQ(wait->RunNode(), ActionResult::Success);
  engine::Time::SetTimeScale(1);
}

TEST_F(WaitNodeTest, AForcedOperationHoldsItsSequenceUntilTheFlagClears) {
  TeamManager team;
  team.Init();
  ASSERT_EQ(TeamManager::Instance(), &team);
  team.set_isForceOperation(true);
  auto seq = NodePool::GetNode<SequenceNode>();
  seq->AddNode(NodePool::GetNode<WaitForceOperationNode>());
  auto notice = NodePool::GetNode<ShowNoticeNode>();
  notice->SetNotice(64);
  seq->AddNode(std::move(notice));
  struct Notices : IGameNotice {
    std::vector<std::int32_t> shown;
    void SetStopNotice(bool) override {}
    void QueueVoiceover(std::shared_ptr<GameEventInfo>) override {}
    void ShowConfrimWindow(std::int32_t, std::function<void()>) override {}
    void ShowNotcie(std::int32_t id, const std::vector<std::string>& params) override {
      EXPECT_TRUE(params.empty());
      shown.push_back(id);
    }
  } notices;
  IGameNotice::SetCurrent(&notices);
  // The notice stands behind the wait in the sequence, so repeated steps must not reach it while
  // the flag is set.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(seq->RunNode(), ActionResult::Running);
  EXPECT_TRUE(notices.shown.empty());
  team.set_isForceOperation(false);
  EXPECT_EQ(seq->RunNode(), ActionResult::Success);
  EXPECT_EQ(notices.shown, std::vector<std::int32_t>{64});
  // The current notice object is a local of this test, so the shared pointer to it is cleared
  // before it goes.
  IGameNotice::SetCurrent(nullptr);
}

}  // namespace
}  // namespace varnos
