/*
 * Checks breakables, chests, buff objects and carriers, along with the canvases and effects they
 * borrow from pools. Step moves time on by a sixtieth of a second per step, so delayed sounds and
 * glides are tested shortly before and after they fall due. The carrier tests share a fixture with
 * one carrier and one hero. They first seat, move and unload the hero by direct calls, then play
 * the same ride through a node that holds a lock on its runner.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/pools/NodePool.h"
#include "platform/objects/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "render/canvas/ParticlePool.h"
#include "render/canvas/SpriteAnimCanvas.h"
#include "tests/world/kinds/KindsFixture.h"
#include "world/kinds/Breaker.h"
#include "world/kinds/Buff.h"
#include "world/kinds/Carrying.h"
#include "world/kinds/CarryingNode.h"
#include "world/kinds/Treasure.h"

namespace varnos {
namespace {

using testing::KindsFixture;

TEST(BreakerTest, BreakingSwapsTheSpriteAndPlaysItsRewards) {
  for (bool bats : {false, true}) {
    SCOPED_TRACE(bats);
    KindsFixture f;
    Breaker* breaker = f.Adopt(std::make_unique<Breaker>(), 4, 6, 3, testing::kBreaker);
    breaker->CreateByRelevanceID(MoveDirection::Backward, 0);
    ASSERT_NE(breaker->spriteCanvas.get(), nullptr);
    // Kept only to compare addresses after the swap.
    SpriteCanvas* before = breaker->spriteCanvas.get();
    std::vector<Breaker*> broken;
    breaker->onBreak = [&](Breaker* b) { broken.push_back(b); };
    breaker->OpenBreak(bats);
    // The reward sound plays at once; the bats' sound has its own delay.
    EXPECT_EQ(f.sound.played, std::vector<std::string>{"reward"});
    EXPECT_EQ(broken, std::vector<Breaker*>{breaker});
    auto* after = dynamic_cast<SpriteCanvas*>(breaker->canvas.get());
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    // The replacement comes from the breaker sprite's entry for a knock.
    EXPECT_EQ(after->spriteId(), testing::kBroken);
    EXPECT_EQ(after->gameObject()->name(), "Breaker");
    EXPECT_EQ(after->transform()->position(), breaker->position());
    // Both canvas pointers have to follow the swap, or one would still name the old canvas.
    EXPECT_EQ(breaker->spriteCanvas.get(), after);
    f.Step(12);  // 0.2 s
    EXPECT_EQ(f.sound.played, std::vector<std::string>{"reward"});
    // 18 steps are 0.3 s. The bats' sound is due between 0.2 s and this point, and must stay out
    // when there are no bats.
    f.Step(6);
    std::vector<std::string> sounds{"reward"};
    if (bats) sounds.push_back("batsound");
    EXPECT_EQ(f.sound.played, sounds);
    EXPECT_FALSE(breaker->isBreak());
  }
}

TEST(TreasureTest, ClosedUntilOpenedThenDeafToTouches) {
  KindsFixture f;
  auto* chest = static_cast<Treasure*>(f.Create(SceneObjType::Treasure, 5, 7, 3, testing::kChest));
  ASSERT_NE(chest, nullptr);
  // The chest gets an animated canvas because its sprite definition names an animation library.
  auto* anim = chest->GetCanvas<SpriteAnimCanvas>();
  ASSERT_NE(anim, nullptr);
  EXPECT_FALSE(anim->spriteAnimator()->Playing());
  EXPECT_FALSE(chest->animEnd);
  // The chest's touch volume (the sample clip's sprites have none).
  if (!anim->GetCollider()) anim->sprite()->gameObject()->AddComponent<engine::BoxCollider>();
  engine::BoxCollider* collider = anim->GetCollider();
  ASSERT_NE(collider, nullptr);

  chest->Open();
  EXPECT_TRUE(anim->spriteAnimator()->Playing());
  EXPECT_EQ(f.calls, std::vector<std::string>{"RemoverMinMapIcon"});
  EXPECT_TRUE(ParticlePool::Instance().HasPoolNode(Treasure::kOpenEffect));
  // Completion is reported by hand, so the test does not depend on the clip's length.
  chest->OnAnimationComplete(anim->spriteAnimator(), nullptr);
  EXPECT_TRUE(chest->animEnd);
  EXPECT_FALSE(collider->enabled());
  // Released, the canvas goes back with its collider on for its next use.
  chest->Destroy();
  // The collider is read after Destroy, which works because the canvas is returned to its pool and
  // not deleted.
  EXPECT_TRUE(collider->enabled());
}

TEST(BuffObjectTest, EffectAtThePutPointUntilTakenOrReleased) {
  KindsFixture f;
  auto* buff = static_cast<Buff*>(f.Create(SceneObjType::Buff, 3, 6, 3, testing::kBuffObject));
  ASSERT_NE(buff, nullptr);
  ParticleCtrl* effect = buff->particleCtrl.get();
  ASSERT_NE(effect, nullptr);
  // As a child of the buff object, the effect moves with it, and the put point is an offset from
  // it.
  EXPECT_EQ(effect->transform()->parent(), buff->trans());
  EXPECT_EQ(effect->transform()->localPosition(), buff->spriteCanvas->GetPutPoint());
  EXPECT_TRUE(effect->turnOn());
  EXPECT_FALSE(buff->use());
  buff->UseBuff();
  EXPECT_EQ(buff->particleCtrl.get(), nullptr);
  // One waiting effect means that it went back to the pool.
  EXPECT_EQ(ParticlePool::Instance().waitingCount(KindsFixture::kBuffEffect), 1);
  // Taking the buff returns the effect but leaves the object on the map.
  EXPECT_TRUE(f.Registered(buff));

  auto* other = static_cast<Buff*>(f.Create(SceneObjType::Buff, 4, 6, 3, testing::kBuffObject));
  ASSERT_NE(other->particleCtrl.get(), nullptr);
  f.DestroySceneObj(other);
  // Still 1: the second buff took the waiting effect out and its destruction put it back. A newly
  // made effect would give 2.
  EXPECT_EQ(ParticlePool::Instance().waitingCount(KindsFixture::kBuffEffect), 1);
  EXPECT_EQ(other->particleCtrl.get(), nullptr);
}

struct CarrierFixture : KindsFixture {
  CarrierFixture() {
    carrier = Adopt(std::make_unique<Carrying>(), 4, 6, 3, testing::kCarrier);
    carrier->CreateByRelevanceID(MoveDirection::Forward, 0);
    // A plain tile object typed as a player is enough here, since the carrier needs only its
    // transform, canvas, cell and direction.
    auto made = std::make_unique<TileAssembly>();
    made->sceneObjType = SceneObjType::Player;
    hero = Adopt(std::move(made), 4, 5, 3, testing::kOpen);
    hero->CreateByRelevanceID(MoveDirection::Backward, 0);
  }
  // Plain pointers, because Adopt has taken over the ownership.
  Carrying* carrier = nullptr;
  TileAssembly* hero = nullptr;
};

TEST(CarryingTest, FrontPartSeatAndGlide) {
  CarrierFixture f;
  SpriteCanvas* front = f.carrier->frontCanvas.get();
  ASSERT_NE(front, nullptr);
  EXPECT_EQ(front->gameObject()->name(), "carryingFront");
  EXPECT_EQ(front->transform()->parent(), f.carrier->trans());
  // The front sprite's first vertex meets the carrier sprite's vertex 3.
  const auto* defs = f.map->spriteCollection.get();
  engine::Vector3 anchor = defs->Definition(testing::kCarrier)->positions[3];
  EXPECT_EQ(front->transform()->localPosition(),
            anchor - defs->Definition(testing::kCarrierFront)->positions[0]);
  EXPECT_EQ(front->weight(), CanvasWeight::Weight3);

  f.carrier->SitToCarrying(f.hero);
  EXPECT_EQ(f.hero->trans()->parent(), f.carrier->trans());
  // This offset is the put point of the front part's sprite; the carrier's own sprite sets none.
  EXPECT_EQ(f.hero->trans()->localPosition(), engine::Vector3(0.1f, 0.3f, 0));
  EXPECT_EQ(f.hero->canvas->weight(), CanvasWeight::Weight2);

  // Six units at the default speed of 3: two seconds.
  f.carrier->desPos = f.carrier->position() + engine::Vector3(6, 0, 0);
  bool arrived = false;
  f.carrier->StartMove([&] { arrived = true; });
  EXPECT_FALSE(f.carrier->Stop());
  // One second in, half the way is done: the carrier has not stopped and the callback must not
  // have run.
  f.Step(60);
  EXPECT_FALSE(f.carrier->Stop());
  EXPECT_FALSE(arrived);
  // 121 steps in total, one past the two seconds, to allow for rounding in the summed step times.
  f.Step(61);
  EXPECT_TRUE(f.carrier->Stop());
  EXPECT_TRUE(arrived);
  EXPECT_EQ(f.carrier->position(), f.carrier->desPos);
  // The hero's own position has to follow, not just its transform as a child of the carrier.
  EXPECT_EQ(f.hero->position(), f.carrier->position());
}

TEST(CarryingTest, StepsOffOntoTheFirstFreeNeighbourOrStaysSeated) {
  CarrierFixture f;
  f.carrier->SitToCarrying(f.hero);
  // Facing Forward: forward (4, 7) is blocked, right (5, 6) is free.
  f.blocked.insert(Korbane::GridMap::GetPoint(4, 7));
  ASSERT_TRUE(f.carrier->Debarkation(f.hero));
  EXPECT_EQ(f.hero->xPos(), 5);
  EXPECT_EQ(f.hero->yPos(), 6);
  // The hero turns towards the cell it steps to, whatever the carrier's direction is.
  EXPECT_EQ(f.hero->moveDir(), MoveDirection::Right);
  // Back under the map, so that a later move of the carrier no longer drags the hero along.
  EXPECT_EQ(f.hero->trans()->parent(), f.map->transform());
  EXPECT_EQ(f.hero->trans()->position(), f.map->CoordinateToPostion(5, 6));

  f.carrier->SitToCarrying(f.hero);
  // Blocks forward, right and left. The cell behind, (4, 5), is not added, and the hero still
  // finds no way off.
  for (auto [x, y] : {std::pair{4, 7}, {5, 6}, {3, 6}})
    f.blocked.insert(Korbane::GridMap::GetPoint(x, y));
  EXPECT_FALSE(f.carrier->Debarkation(f.hero));
  EXPECT_EQ(f.hero->trans()->parent(), f.carrier->trans());
}

// The ride played as a tree: locked while gliding, the hero off and the tree done at the end.
TEST(CarryingTest, TheRideNodeLocksTheTreeUntilTheHeroStepsOff) {
  CarrierFixture f;
  ThingNode runner;
  auto ride = NodePool::GetNode<CarryingNode>();
  ride->SetInfo(f.carrier, f.hero, &runner);
  f.carrier->desPos = f.carrier->position();  // stays on its cell: Forward (4, 7) is free
  // 0.3 units at speed 3 take 0.1 s, about 6 steps, so the 10 rounds of the loop below are enough.
  f.carrier->desPos.x += 0.3f;
  bool done = false;
  runner.ExecuteNode(std::move(ride), [&] { done = true; });
  // ExecuteNode already runs the ride once: the lock and the seat are in place before time moves.
  EXPECT_TRUE(runner.lockThing());
  EXPECT_EQ(f.hero->trans()->parent(), f.carrier->trans());
  for (int i = 0; i < 10 && !done; ++i) {
    // Time first, then the tree: the step moves the carrier, and the run after it notices the
    // arrival.
    f.Step();
    runner.RunNode();
  }
  EXPECT_TRUE(done);
  EXPECT_FALSE(runner.lockThing());
  EXPECT_TRUE(runner.CompleteThing());
  EXPECT_NE(f.hero->trans()->parent(), f.carrier->trans());
  EXPECT_EQ(f.hero->moveDir(), MoveDirection::Forward);
}

TEST(CarryingTest, TheRideNodeFailsWithoutACarrierOrWhenItIsReleased) {
  CarrierFixture f;
  // Declared before the nodes that are given its address, so it is destroyed after them.
  ThingNode runner;
  auto lone = NodePool::GetNode<CarryingNode>();
  lone->SetInfo(nullptr, f.hero, &runner);
  EXPECT_EQ(lone->RunNode(), ActionResult::Failure);
  // A ride that cannot start must not leave the runner locked.
  EXPECT_FALSE(runner.lockThing());

  auto ride = NodePool::GetNode<CarryingNode>();
  ride->SetInfo(f.carrier, f.hero, &runner);
  // Two seconds of gliding, so the ride is still under way when the carrier is destroyed.
  f.carrier->desPos = f.carrier->position() + engine::Vector3(6, 0, 0);
  EXPECT_EQ(ride->RunNode(), ActionResult::Running);
  EXPECT_TRUE(runner.lockThing());
  f.DestroySceneObj(f.carrier);
  f.Step();
  // The node has to notice that its carrier is gone and release the lock, or the runner would wait
  // for an arrival that cannot come.
  EXPECT_EQ(ride->RunNode(), ActionResult::Failure);
  EXPECT_FALSE(runner.lockThing());
}

}  // namespace
}  // namespace varnos
