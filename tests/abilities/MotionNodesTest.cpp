/*
 * Steps the nodes behind blows, projectiles, walks, charges and knock-backs by hand and checks
 * when each sets off its attached nodes and when it ends. RunNode lets a node act, while the map's
 * Step lets time pass and delivers clip events, so the tests alternate the two. Walking actors
 * need their own OnUpdate in each frame as well. Lost hit points are the evidence that an attached
 * damage node was played. The tests share a fixture with an attacker at (2, 2) and a target one
 * cell ahead of it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/AttackNode.h"
#include "abilities/ChongZhuangNode.h"
#include "abilities/HeadTextNode.h"
#include "abilities/MobBulletNode.h"
#include "abilities/MoveNode.h"
#include "abilities/RepelNode.h"
#include "abilities/ThunderBulletNode.h"
#include "core/pools/NodePool.h"
#include "tests/abilities/ActorMapFixture.h"

namespace varnos {
namespace {

using P = PropertyType;

// An actor that tells when its blow is struck.
class Striker : public testing::CombatActor {
 public:
  // Counts calls of the attack hook, which tells a blow that ran it (1) from a throw that skipped
  // it (0).
  int attacks = 0;
  void OnAttack(Actor*) override { ++attacks; }
};

// The target starts with a canvas and the attacker with none. Tests that need clip events call
// GiveModel themselves, so an attacker that cannot animate is simply the fixture's default state.
class MotionNodesTest : public ::testing::Test {
 protected:
  MotionNodesTest() {
    auto made = std::make_unique<Striker>();
    made->sceneObjType = SceneObjType::Mob;
    made->actorInfo = std::make_shared<testing::TestInfo>(
        std::initializer_list<std::pair<P, std::int32_t>>{{P::MaxHp, 100}});
    // Adopt takes ownership, so the returned pointer is borrowed and is valid only while the map
    // keeps the actor.
    attacker = map.Adopt(std::move(made), 2, 2, 3, SceneObj::kNoSprite);
    attacker->CreateByRelevanceID(MoveDirection::Forward, 0);
    target = map.AddActor(2, 3, {{P::MaxHp, 100}});
    map.GiveCanvas(target);
  }
  // The value is added to the hit points, so damage is negative: -30 takes 100 to 70. Nothing
  // changes until the returned node is played.
  PerformNodePtr Hurt(Actor* who, std::int32_t value) {
    auto node = NodePool::GetNode<HeadTextNode>();
    node->SetHurtValue(who, value, HurtText::TextColorType::phy, HurtText::MoveType::Middle, 14);
    return node;
  }
  // Steps the node once a frame until it finishes; the frames it took.
  int Play(PerformNode& node, int limit = 200, double seconds = 1.0 / 60) {
    for (int frame = 1; frame <= limit; ++frame) {
      // The result is tested before time moves on, so a node that finishes on its first run counts
      // as 1 frame.
      if (IsFinished(node.RunNode())) return frame;
      map.Step(1, seconds);
    }
    // Still running after the limit: a stuck node gives -1 instead of hanging the test.
    return -1;
  }

  testing::ActorMapFixture map;
  Striker* attacker = nullptr;
  Actor* target = nullptr;
};

TEST_F(MotionNodesTest, AnAttackSetsItsHitPartOffAtTheHitMomentAndEndsWithItsClip) {
  map.GiveModel(attacker);
  auto attack = NodePool::GetNode<AttackNode>();
  attack->SetAttacker(attacker, target, false, 1.5f);
  EXPECT_EQ(attack->moveDir(), MoveDirection::Forward);  // toward the target's ledger cell
  attack->AddNode(Hurt(target, -30));
  EXPECT_EQ(attack->RunNode(), ActionResult::Running);
  EXPECT_EQ(attacker->attacks, 1);
  // The hook has already run, but the hit moment has not come, so the damage is still waiting.
  EXPECT_FALSE(attack->trigger());
  EXPECT_EQ(target->hp(), 100);
  // The clip's events come in the next frame: hit part, then the end.
  map.Step();
  EXPECT_TRUE(attack->trigger());
  EXPECT_EQ(attack->RunNode(), ActionResult::Success);
  EXPECT_EQ(target->hp(), 70);
  // The hook belongs to the start of the blow; the second run must not call it again.
  EXPECT_EQ(attacker->attacks, 1);
}

TEST_F(MotionNodesTest, AnAttackerThatCannotAnimateEndsWithItsHitPart) {
  auto attack = NodePool::GetNode<AttackNode>();
  attack->SetAttacker(attacker, target, false, 1.5f);
  attack->AddNode(Hurt(target, -10));
  EXPECT_EQ(attack->RunNode(), ActionResult::Success);  // no canvas: no event will come
  EXPECT_EQ(target->hp(), 90);

  // With a model but no hit part it waits for the clip's end.
  map.GiveModel(attacker);
  auto empty = NodePool::GetNode<AttackNode>();
  empty->SetAttacker(attacker, MoveDirection::Left, false, 1.5f);
  EXPECT_EQ(empty->RunNode(), ActionResult::Running);
  map.Step();
  // The two values differ on purpose: RunNode reports that the clip is over, while result() tells
  // that there was nothing to hit with.
  EXPECT_EQ(empty->RunNode(), ActionResult::Success);
  EXPECT_EQ(empty->result(), ActionResult::Failure);  // it had no hit part
}

TEST_F(MotionNodesTest, AThrowSkipsTheAttackHookAndALateClipEventOfAResetNodeDoesNothing) {
  map.GiveModel(attacker);
  auto thrown = NodePool::GetNode<AttackNode>();
  // With true as the third argument the blow is a throw, and the counter stays at 0.
  thrown->SetAttacker(attacker, target, true, 2.5f);
  thrown->AddNode(Hurt(target, -5));
  thrown->RunNode();
  EXPECT_EQ(attacker->attacks, 0);
  AttackNode* raw = thrown.get();
  // The node goes back to the pool while its clip is still playing, so the clip's events are yet
  // to come.
  NodePool::ReplacePool(std::move(thrown));
  auto reused = NodePool::GetNode<AttackNode>();
  // The pool must hand out the same object, or the late events could not reach the node under test
  // and the checks below would prove nothing.
  ASSERT_EQ(reused.get(), raw);
  reused->SetAttacker(attacker, target, false, 1.5f);
  map.Step();  // the first use's events arrive now
  // The reused node has not been run, so a set trigger could only come from the earlier use. Full
  // hit points show that the old -5 node is gone too.
  EXPECT_FALSE(reused->trigger());
  EXPECT_EQ(target->hp(), 100);
}

TEST_F(MotionNodesTest, AProjectileSetsOffEachTargetItReachesAndTheRestWhenItArrives) {
  Actor* beyond = map.AddActor(9, 12, {{P::MaxHp, 100}});
  map.GiveCanvas(beyond);
  // It stands on the line from (2, 2) to (2, 6) but has no node added, so the flight must pass it
  // without effect.
  Actor* bystander = map.AddActor(2, 4, {{P::MaxHp, 100}});
  auto bullet = NodePool::GetNode<MobBulletNode>();
  bullet->SetBullet("Prefabs/Effect/ArrowBullet", "ArrowHit", false, ActorPlace::center);
  engine::Vector3 from = map.map->CoordinateToPostion(2, 2);
  engine::Vector3 to = map.map->CoordinateToPostion(2, 6);
  bullet->SetBulletPath(from, to, engine::Vector3::zero(), 1.5f);
  // Two nodes for one target run together; a target off the line goes off at the end.
  bullet->AddNode(target, Hurt(target, -10));
  bullet->AddNode(target, Hurt(target, -20));
  bullet->AddNode(beyond, Hurt(beyond, -5));
  int frames = 0;
  int reachedAt = 0;
  ActionResult result = ActionResult::Running;
  while (!IsFinished(result) && frames < 200) {
    result = bullet->RunNode();
    if (!reachedAt && target->hp() < 100) reachedAt = frames;
    map.Step(1, 0.01);
    ++frames;
  }
  // Both of the target's nodes were played, once each: 100 - 10 - 20 = 70.
  EXPECT_EQ(target->hp(), 70);
  EXPECT_EQ(beyond->hp(), 95);
  EXPECT_EQ(bystander->hp(), 100);
  EXPECT_GT(reachedAt, 0);
  // The flight lasts the distance over 25 units a second.
  float flight = (to - from).magnitude() / MobBulletNode::kSpeed;
  // The tolerance of 0.05 allows for five frames of 0.01 s, since the flight is measured in whole
  // frames.
  EXPECT_NEAR(frames * 0.01, flight, 0.05);
  // One hit effect is requested for the flight, although three nodes on two targets were played.
  EXPECT_EQ(testing::EffectRequests("Prefabs/Effect/ArrowHit"), 1);
}

TEST_F(MotionNodesTest, AProjectileGivenBackInFlightStopsAndItsNodesGoBack) {
  auto bullet = NodePool::GetNode<MobBulletNode>();
  bullet->SetBullet("Prefabs/Effect/ArrowBullet", "", false, ActorPlace::center);
  bullet->SetBulletPath(map.map->CoordinateToPostion(2, 2), map.map->CoordinateToPostion(2, 9),
                        engine::Vector3::zero(), 1.5f);
  bullet->AddNode(target, Hurt(target, -10));
  bullet->RunNode();
  NodePool::ReplacePool(std::move(bullet));
  // Giving the projectile back also returns the hurt node it owned, unplayed, to that node's pool.
  EXPECT_EQ(NodePool::Count<HeadTextNode>(), 1);
  // 0.6 s at 25 units a second would be 15 units of flight had it gone on; full hit points show
  // that it stopped.
  map.Step(60, 0.01);
  EXPECT_EQ(target->hp(), 100);
}

TEST_F(MotionNodesTest, ALightningStrikeOnAWallShowsThePooledEffectAtTheWall) {
  auto wall = std::make_unique<LifeTarget>();
  LifeTarget* block = map.Adopt(std::move(wall), 4, 6, 3, SceneObj::kNoSprite);
  auto strike = NodePool::GetNode<ThunderBulletNode>();
  strike->SetBulletName(block, "ThunderBolt");
  // The name is completed to a full path under Prefabs/Effect/ when it is set, before the node
  // runs.
  EXPECT_EQ(strike->path(), "Prefabs/Effect/ThunderBolt");
  // The strike finishes in a single run and does not wait for the effect to play out.
  EXPECT_EQ(strike->RunNode(), ActionResult::Success);
  EXPECT_EQ(testing::EffectRequests("Prefabs/Effect/ThunderBolt"), 1);
}

TEST_F(MotionNodesTest, WalksAndChargesEndWhenTheActorArrives) {
  map.GiveModel(target);
  auto walk = NodePool::GetNode<MoveNode>();
  walk->SetPos(target, 2, 4);
  // The path includes the starting cell: from (2, 3) to (2, 4) makes 2 entries.
  EXPECT_EQ(walk->path().size(), 2u);
  int frames = 0;
  while (walk->RunNode() == ActionResult::Running && frames < 200) {
    // The actor's own update has to run between the node's steps. The limit of 200 ends the loop
    // if it never arrives, and the position checks then fail.
    target->OnUpdate();
    map.Step();
    ++frames;
  }
  EXPECT_EQ(target->xPos(), 2);
  EXPECT_EQ(target->yPos(), 4);

  // A charge of 3 facing left from (5, 5) walks three cells at three times the speed.
  Actor* charger = map.AddActor(5, 5, {{P::MaxHp, 100}});
  charger->SetMoveDir(MoveDirection::Left);
  auto charge = NodePool::GetNode<ChongZhuangNode>();
  charge->SetInfo(charger, 3);
  EXPECT_EQ(charge->RunNode(), ActionResult::Running);
  // Three cells make four entries, as the start is listed too: x runs from 5 down to 2.
  EXPECT_EQ(charge->path(), (std::vector<XyNode>{{5, 5}, {4, 5}, {3, 5}, {2, 5}}));
  EXPECT_FLOAT_EQ(charger->speedScale, 3);
  frames = 0;
  while (charge->RunNode() == ActionResult::Running && frames < 200) {
    charger->OnUpdate();
    map.Step();
    ++frames;
  }
  EXPECT_EQ(charger->xPos(), 2);
  // The scale is kept on the actor, not on the node, so the charge has to put it back when it
  // ends; left at 3, it would outlast the charge.
  EXPECT_FLOAT_EQ(charger->speedScale, 1);

  // An actor that leaves the map gives its walk up.
  Actor* leaver = map.AddActor(8, 9, {{P::MaxHp, 100}});
  auto lost = NodePool::GetNode<MoveNode>();
  lost->SetPos(leaver, 8, 12);
  // One run starts the walk first, so the failure below comes from the actor leaving midway.
  lost->RunNode();
  ASSERT_TRUE(map.RemoveSceneObjByData(leaver, true, false));
  EXPECT_EQ(lost->RunNode(), ActionResult::Failure);
}

TEST_F(MotionNodesTest, AKnockBackLastsItsTimeAndMovesTheActorsCell) {
  map.GiveCanvas(target);
  auto repel = NodePool::GetNode<RepelNode>();
  repel->SetActor(target, 2, 4);
  int frames = Play(*repel, 200, 0.01);
  // The tolerance of 0.03 is three frames of 0.01 s.
  EXPECT_NEAR(frames * 0.01, RepelNode::kTime, 0.03);
  EXPECT_EQ(target->yPos(), 4);
  // Without a canvas nothing moves, but it still takes its time.
  Actor* hidden = map.AddActor(6, 6, {{P::MaxHp, 100}});
  auto still = NodePool::GetNode<RepelNode>();
  still->SetActor(hidden, 6, 7);
  frames = Play(*still, 200, 0.01);
  EXPECT_NEAR(frames * 0.01, RepelNode::kTime, 0.03);
  // A finished knock-back does not prove a move: the node asked for y = 7, yet the actor is still
  // in its old cell.
  EXPECT_EQ(hidden->yPos(), 6);
}

}  // namespace
}  // namespace varnos
