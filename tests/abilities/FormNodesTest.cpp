/*
 * Runs single perform nodes taken from the node pool and checks what they bring about: a mob
 * turned into another row, a bomb set off, effects requested. Each node is filled in first and
 * then run once.
 */
#include <gtest/gtest.h>

#include "abilities/BombNode.h"
#include "abilities/ChangeMobXingTaiNode.h"
#include "abilities/EffectNode.h"
#include "abilities/HurtEffectNode.h"
#include "core/pools/NodePool.h"
#include "render/canvas/ParticlePool.h"
#include "tests/abilities/AbilityTestSupport.h"
#include "tests/actors/ActorFixture.h"

namespace varnos {
namespace {

// A bomb on the map that counts its blasts.
class CountingBomb : public LifeTarget, public IBombExplod {
 public:
  int blasts = 0;
  void BombExplod() override { ++blasts; }
};

using FormNodesTest = testing::ActorTest;

TEST_F(FormNodesTest, AMobChangesIntoAnotherRow) {
  Mob* mob = NewMob(3, 5);
  ASSERT_TRUE(mob);
  auto change = NodePool::GetNode<ChangeMobXingTaiNode>();
  change->SetMob(mob, testing::kBossMob);
  EXPECT_EQ(change->RunNode(), ActionResult::Success);
  EXPECT_EQ(mob->configID(), testing::kBossMob);
  EXPECT_TRUE(mob->HasBuff(testing::kPlainBuff));  // the boss row's buff
}

TEST_F(FormNodesTest, ABombNodeSetsItsBombOffOnceAndForgetsABombThatLeft) {
  auto bomb = std::make_unique<CountingBomb>();
  CountingBomb* placed = bomb.get();
  placed->InitSceneObj(4, 6, 3, SceneObj::kNoSprite);
  auto node = NodePool::GetNode<BombNode>();
  node->bomb = placed;
  EXPECT_EQ(node->RunNode(), ActionResult::Success);
  EXPECT_EQ(placed->blasts, 1);
  auto late = NodePool::GetNode<BombNode>();
  late->bomb = placed;
  // The bomb leaves the map after the late node took its pointer. The unique_ptr still holds the
  // object, so its count can be read afterwards; the node has to succeed without a second blast.
  placed->Destroy();
  EXPECT_EQ(late->RunNode(), ActionResult::Success);
  EXPECT_EQ(placed->blasts, 1);
}

TEST_F(FormNodesTest, EffectsOnTargetsAndCellsAndTheHurtParticle) {
  Mob* mob = NewMob(3, 5);
  auto onTarget = NodePool::GetNode<EffectNode>();
  onTarget->SetEffect(mob, ActorPlace::bottom, "zhadan", "zhadan");
  auto onCell = NodePool::GetNode<EffectNode>();
  onCell->SetEffect(4, 6, "eff_dubao", "");
  onCell->isShareCamera = true;  // no map camera here: nothing to shake
  auto hurt = NodePool::GetNode<HurtEffectNode>();
  hurt->SetHurtEffect(mob, HurtText::MoveType::Left);
  // The three pointers have different types, and the list needs one common base.
  for (PerformNode* n :
       {static_cast<PerformNode*>(onTarget.get()), static_cast<PerformNode*>(onCell.get()),
        static_cast<PerformNode*>(hurt.get())})
    EXPECT_EQ(n->RunNode(), ActionResult::Success);
  EXPECT_EQ(testing::EffectRequests("Prefabs/Effect/zhadan"), 1);
  EXPECT_EQ(testing::EffectRequests("Prefabs/Effect/eff_dubao"), 1);
  EXPECT_EQ(testing::EffectRequests("Prefabs/Effect/HurtEffect1"), 1);
  // A node handed back must come out of the pool with its flag cleared, or the next effect would
  // ask for a camera shake that nobody wanted.
  NodePool::ReplacePool(std::move(onCell));
  EXPECT_FALSE(NodePool::GetNode<EffectNode>()->isShareCamera);
}

}  // namespace
}  // namespace varnos
