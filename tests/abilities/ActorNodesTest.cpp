/*
 * Exercises the perform nodes that act on an actor: a test takes a node from NodePool, fills it
 * through its setter, runs it with RunNode, then looks at the actor, its floating texts or the
 * map's call list. Setting and running are separate steps, so the actor's state can change in
 * between, up to the actor having left the map. The scale change is the one node here that spans
 * frames: it returns Running until its time is over and has to be run again meanwhile. Since nodes
 * are pooled and reused, what one use started must not reach the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/ActorSleepNode.h"
#include "abilities/AddBuffNode.h"
#include "abilities/BuffImpact.h"
#include "abilities/DeathNode.h"
#include "abilities/HeadTextNode.h"
#include "abilities/HideWeaponNode.h"
#include "abilities/RemoveBuffNode.h"
#include "abilities/ScaleChangeNode.h"
#include "abilities/SpuriousDeathNode.h"
#include "abilities/perform/ParallelNode.h"
#include "core/pools/NodePool.h"
#include "tests/abilities/ActorMapFixture.h"

namespace varnos {
namespace {

using Color = HurtText::TextColorType;
using Move = HurtText::MoveType;

class ActorNodesTest : public ::testing::Test {
 protected:
  // Takes ownership of the actors added to it; the tests hold plain pointers and must not read an
  // actor after its removal.
  testing::ActorMapFixture map;
};

TEST_F(ActorNodesTest, HeadTextsBringTheShownHitPointsInLineWithTheLedger) {
  // An empty text selects the hurt value path, any other text the fixed text path, where value is
  // not passed on at all.
  struct Case {
    std::int32_t start;
    std::int32_t value;
    const char* text;
    std::int32_t wantHp;
    std::vector<std::string> wantTexts;
  };
  // Shown texts carry the size of the change without its sign, and are not clamped: 80 + 50 stops
  // at 100 hit points, yet the text still reads 50.
  const Case cases[] = {
      {100, -30, "", 70, {"30"}},
      {80, 50, "", 100, {"50"}},  // clamped to the maximum
      {100, 0, "", 100, {}},      // nothing to show
      {100, 0, "0", 100, {"0"}},  // a fixed text leaves the hit points alone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Actor* actor = map.AddActor(1, 1, {{PropertyType::MaxHp, 100}});
    map.GiveCanvas(actor);
    // AddActor leaves the hit points at their maximum, so the starting value has to be set
    // afterwards.
    actor->set_hp(c.start);
    auto node = NodePool::GetNode<HeadTextNode>();
    if (*c.text)
      node->SetHeadText(actor, c.text, Color::miss, Move::Left, 14);
    else
      node->SetHurtValue(actor, c.value, Color::fir, Move::Right, 14);
    EXPECT_EQ(node->RunNode(), ActionResult::Success);
    EXPECT_EQ(actor->hp(), c.wantHp);
    EXPECT_EQ(map.Texts(actor), c.wantTexts);
    // Frees the cell, so that the next case starts with a new actor and an empty text queue.
    map.RemoveSceneObjByData(actor, true, false);
  }
}

// The nodes are set while the actor stands on the map and run after its removal. They must notice
// that and still return Success, since the actor is gone by then.
TEST_F(ActorNodesTest, NodesOfAnActorThatLeftTheMapDoNothing) {
  Actor* actor = map.AddActor(2, 2, {{PropertyType::MaxHp, 100}});
  map.GiveCanvas(actor);
  auto text = NodePool::GetNode<HeadTextNode>();
  text->SetHurtValue(actor, -10, Color::phy, Move::Middle, 14);
  auto death = NodePool::GetNode<DeathNode>();
  death->SetLifeTarget(actor);
  auto remove = NodePool::GetNode<RemoveBuffNode>();
  remove->SetBuffInfo(actor, 2970);
  map.RemoveSceneObjByData(actor, true, false);
  // Drops whatever the setup and the removal logged, so that an entry found below can only come
  // from the nodes.
  map.calls.clear();
  EXPECT_EQ(text->RunNode(), ActionResult::Success);
  EXPECT_EQ(death->RunNode(), ActionResult::Success);
  EXPECT_EQ(remove->RunNode(), ActionResult::Success);
  EXPECT_EQ(text->actor(), nullptr);
  EXPECT_TRUE(map.calls.empty());
}

TEST_F(ActorNodesTest, ADeathEmptiesTheHitPointsBeforeTheDeathHandling) {
  Actor* actor = map.AddActor(3, 3, {{PropertyType::MaxHp, 50}});
  // Writes the hit point changes into the same list the map logs its own calls to, which makes the
  // order of the two comparable.
  actor->actionPropertyChange.Add([&](PropertyName name, std::int32_t, std::int32_t value) {
    if (name == PropertyName::hp) map.calls.push_back("hp " + std::to_string(value));
  });
  map.calls.clear();
  auto death = NodePool::GetNode<DeathNode>();
  death->SetLifeTarget(actor);
  EXPECT_EQ(death->RunNode(), ActionResult::Success);
  EXPECT_EQ(map.calls, (std::vector<std::string>{"hp 0", "DestroySceneObj Mob"}));
}

TEST_F(ActorNodesTest, SleepNodesWakeOrPutToSleepAndMarkTheSleeper) {
  struct Case {
    bool asleep;
    bool awake;
    bool wantAsleep;
    int wantMarks;
  };
  const Case cases[] = {
      {true, true, false, 0},   // woken
      {false, true, false, 0},  // already awake: stays so, no mark
      {false, false, true, 1},  // put to sleep: marked
  };
  // Effect requests add up over the whole loop, so the expected count is a running total: 0, 0,
  // then 1.
  int marks = 0;
  for (const Case& c : cases) {
    Actor* actor = map.AddActor(4, 4, {{PropertyType::MaxHp, 50}});
    actor->set_isSleep(c.asleep);
    auto node = NodePool::GetNode<ActorSleepNode>();
    node->SetSleep(actor, c.awake);
    EXPECT_EQ(node->RunNode(), ActionResult::Success);
    EXPECT_EQ(actor->isSleep(), c.wantAsleep);
    marks += c.wantMarks;
    EXPECT_EQ(testing::EffectRequests("Prefabs/Effect/tanhao"), marks);
    map.RemoveSceneObjByData(actor, true, false);
  }
  EXPECT_EQ(map.world.errors, std::vector<std::string>{});
}

// Planning books a buff in the ledger before its node runs. Each run must turn one booked stack
// into a real one, or the stack would be counted twice or stay booked for good.
TEST_F(ActorNodesTest, AddingAPlannedBuffStacksItAndTakesOneProvisionalStackOff) {
  Actor* actor = map.AddActor(5, 5, {{PropertyType::MaxHp, 50}});
  // Planning booked two provisional stacks of the stacking buff, then the stun's one.
  actor->tallyBook.AddBuffProperty(2970, 2);
  actor->tallyBook.AddBuffProperty(2971, 1);
  for (int i = 0; i < 2; ++i) {
    auto node = NodePool::GetNode<AddBuffNode>();
    BuffParams params{{"atk", 5}};
    node->SetBuffInfo(actor, nullptr, 2970, nullptr, &params);
    EXPECT_EQ(node->RunNode(), ActionResult::Success);
  }
  // Two runs give one instance with two stacks, while the ledger's booked count goes 2, 1, 0.
  ASSERT_EQ(actor->buffImpacts.size(), 1u);
  EXPECT_EQ(actor->buffImpacts[0]->overlayCount(), 2);
  EXPECT_EQ(actor->tallyBook.GetBuffOverlay(2970), 0);
  EXPECT_EQ(actor->GetBuffOverlay(2970), 2);
  // The stun is still only booked here: a booked stack does not set the flag, the applied buff
  // does.
  EXPECT_FALSE(actor->tallyBook.isImmobility());
  auto stun = NodePool::GetNode<AddBuffNode>();
  stun->SetBuffInfo(actor, nullptr, 2971, nullptr, nullptr);
  stun->RunNode();
  EXPECT_TRUE(actor->tallyBook.isImmobility());

  auto remove = NodePool::GetNode<RemoveBuffNode>();
  remove->SetBuffInfo(actor, 2970);
  EXPECT_EQ(remove->RunNode(), ActionResult::Success);
  EXPECT_FALSE(actor->HasBuff(2970));
  // A buff the actor no longer has changes nothing.
  auto again = NodePool::GetNode<RemoveBuffNode>();
  again->SetBuffInfo(actor, 2970);
  EXPECT_EQ(again->RunNode(), ActionResult::Success);
  // What remains is the stun.
  EXPECT_EQ(actor->buffImpacts.size(), 1u);
}

TEST_F(ActorNodesTest, AScaleChangeLastsItsTimeAndALateTweenOfAResetNodeDoesNothing) {
  Actor* actor = map.AddActor(6, 6, {{PropertyType::MaxHp, 50}});
  auto node = NodePool::GetNode<ScaleChangeNode>();
  node->SetScale(actor, 1.5f);
  EXPECT_EQ(node->RunNode(), ActionResult::Running);
  // One run per frame of 0.01 s; the limit of 100 frames keeps a node that never finishes from
  // hanging the test.
  int frames = 0;
  while (node->RunNode() == ActionResult::Running && frames < 100) {
    map.Step(1, 0.01);
    ++frames;
  }
  // The tolerance allows for about two frames, as the end can only be noticed at a frame boundary.
  EXPECT_NEAR(frames * 0.01, ScaleChangeNode::kTime, 0.021);

  // Given back in the middle: its tween stops and never reports to the next use.
  auto first = NodePool::GetNode<ScaleChangeNode>();
  first->SetScale(actor, 2);
  first->RunNode();
  map.Step(1, 0.05);
  // Kept as a bare address, because the handle is moved into the pool on the next line.
  ScaleChangeNode* raw = first.get();
  NodePool::ReplacePool(std::move(first));
  auto reused = NodePool::GetNode<ScaleChangeNode>();
  // The check below says something only if the pool hands out the same object again.
  ASSERT_EQ(reused.get(), raw);
  // 1.5 s, longer than the whole change can take after the first half of the test, so a tween left
  // running would have ended and reported by now.
  map.Step(30, 0.05);
  EXPECT_EQ(reused->actionResult(), ActionResult::Inactive);
}

TEST_F(ActorNodesTest, FeignedDeathAndWeaponNodesCallTheActor) {
  // Records the two callbacks instead of performing them, so their order and the round number can
  // be compared.
  struct Feigning : Actor {
    std::vector<std::string> calls;
    void OnSpuriousDeath(std::int32_t round) override {
      calls.push_back("fall " + std::to_string(round));
    }
    void OnRecoverSpuriousDeath() override { calls.push_back("rise"); }
  };
  auto* actor = map.Adopt(std::make_unique<Feigning>(), 7, 7, 3, SceneObj::kNoSprite);
  // Adopt alone gives the actor no record, which AddActor would otherwise have filled in.
  actor->actorInfo = std::make_shared<testing::TestInfo>(
      std::initializer_list<std::pair<PropertyType, std::int32_t>>{{PropertyType::MaxHp, 10}});
  auto fall = NodePool::GetNode<SpuriousDeathNode>();
  fall->SetActor(actor, true, 3);
  EXPECT_EQ(fall->nodeName(), "SpuriousDeathNode");
  auto rise = NodePool::GetNode<SpuriousDeathNode>();
  rise->SetActor(actor, false, 0);
  auto none = NodePool::GetNode<SpuriousDeathNode>();
  // Without an actor the node must still succeed, and it adds no entry to the calls.
  none->SetActor(nullptr, true, 1);
  auto weapon = NodePool::GetNode<HideWeaponNode>();
  weapon->SetHideWeapon(actor, true);  // no model: nothing to hide, and no failure
  for (PerformNode* n :
       {static_cast<PerformNode*>(fall.get()), static_cast<PerformNode*>(rise.get()),
        static_cast<PerformNode*>(none.get()), static_cast<PerformNode*>(weapon.get())})
    EXPECT_EQ(n->RunNode(), ActionResult::Success);
  EXPECT_EQ(actor->calls, (std::vector<std::string>{"fall 3", "rise"}));
}

}  // namespace
}  // namespace varnos
