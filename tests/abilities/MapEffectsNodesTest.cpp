/*
 * Plays a projectile of zero length and a pooled lightning bolt through their lives on a small
 * actor map. The projectile carries a damage node that must take effect exactly once although
 * there is no distance to fly. The bolt is taken from its pool, altered, given back and taken
 * again, so that anything left over from the first use shows up in the second.
 */
#include <gtest/gtest.h>

#include "abilities/HeadTextNode.h"
#include "abilities/MobBulletNode.h"
#include "core/pools/NodePool.h"
#include "core/pools/PoolCtrl.h"
#include "platform/objects/Transform.h"
#include "render/canvas/LightningBoltPool.h"
#include "tests/abilities/ActorMapFixture.h"

namespace varnos {
namespace {

using P = PropertyType;

constexpr const char* kBoltPath = "Prefabs/Lightning/LightningBolt";

TEST(ProjectileNodeTest, AFlightFromACellToItselfEndsAtOnceAndSetsOffItsTargets) {
  testing::ActorMapFixture map;
  Actor* target = map.AddActor(2, 3, {{P::MaxHp, 100}});
  map.GiveCanvas(target);
  auto bullet = NodePool::GetNode<MobBulletNode>();
  bullet->SetBullet("Prefabs/Effect/ArrowBullet", "ArrowHit", false, ActorPlace::center);
  const engine::Vector3 at = map.map->CoordinateToPostion(2, 3);
  bullet->SetBulletPath(at, at, engine::Vector3::zero(), 1.5f);
  auto hurt = NodePool::GetNode<HeadTextNode>();
  hurt->SetHurtValue(target, -10, HurtText::TextColorType::phy, HurtText::MoveType::Middle, 14);
  bullet->AddNode(target, std::move(hurt));
  // The flight is over within the first step, its target's nodes played; the node is done at
  // its next step, with no time passed.
  EXPECT_EQ(bullet->RunNode(), ActionResult::Running);
  EXPECT_EQ(target->hp(), 90);
  EXPECT_EQ(bullet->RunNode(), ActionResult::Success);
  EXPECT_TRUE(map.world.errors.empty());
  // Five more frames must not play the hurt node again: 100 - 10 stays 90.
  map.Step(5);
  EXPECT_EQ(target->hp(), 90);
}

TEST(LightningBoltTest, ThePoolHandsOutBoltsThatSortTheirRendererAndTakesThemBackReset) {
  testing::ActorMapFixture map;
  LightningBoltPool& pool = LightningBoltPool::Instance();
  LightningBolt* bolt = pool.GetObject(kBoltPath);
  ASSERT_NE(bolt, nullptr);
  engine::LightningBoltRenderer* renderer = bolt->lightningBolt.get();
  ASSERT_NE(renderer, nullptr);
  // Weight, scale and position are set to values other than those checked after the return, so a
  // reset that skipped one of them would show.
  bolt->SetObstacleLayer(3, 4, CanvasWeight::Weight2);
  bolt->RenderOrder(42);
  EXPECT_EQ(renderer->sortingOrder(), 42);
  bolt->transform()->SetLocalScale({2, 2, 2});
  bolt->transform()->SetPosition({5, 6, 0});

  PoolCtrl::Revert(bolt);
  // The bolt outlives Revert, parked under the pool's cache root, which is why the old pointer can
  // still be read here.
  EXPECT_EQ(bolt->transform()->parent(), pool.cacheRoot()->transform());
  EXPECT_EQ(bolt->layer(), CanvasLayer::Low);
  EXPECT_EQ(bolt->weight(), CanvasWeight::Weight1);
  EXPECT_EQ(bolt->pos(), 0);
  EXPECT_EQ(bolt->transform()->position(), engine::Vector3::zero());
  EXPECT_EQ(PoolCtrl::FindPool("LightningBoltPool"), &pool);

  LightningBolt* again = pool.GetObject(kBoltPath);
  // It has to be the same object, because a new bolt would meet the two checks below without
  // proving a reset.
  EXPECT_EQ(again, bolt);
  EXPECT_EQ(again->transform()->localScale(), engine::Vector3::one());
  EXPECT_EQ(again->transform()->position(), engine::Vector3::zero());

  // A path with no prefab gives null and reports an error, so callers have to test the result.
  EXPECT_EQ(pool.GetObject("Prefabs/Lightning/Missing"), nullptr);
  EXPECT_FALSE(map.world.errors.empty());
}

}  // namespace
}  // namespace varnos
