/*
 * Plays pooled particle effects through their life: fetched from the pool, switched on, paused or
 * struck, and finally returned or destroyed. The templates are small JSON effects written to
 * temporary assets, and one of them has a part of each kind the controller drives. Time moves in
 * frames of 0.25 seconds, and the tests see an effect's end by its return beneath the pool's cache
 * root. An effect ends on the first frame past its play time, so expected times lie one frame
 * after the duration.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/pools/PoolCtrl.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/render/Animation.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "render/canvas/ParticleCtrl.h"
#include "render/canvas/ParticlePool.h"
#include "tests/support/base/AssetFixtures.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos {
namespace {

// An effect whose root holds the controller; "Tail" is the destroy part, "Spark" a particle
// system, "Glow" a mesh, "Ring" a legacy animation and "Inner" a nested controller.
constexpr const char* kEffect = R"({
  "name": "Hit",
  "components": [{"type": "ParticleCtrl", "fields": {
    "destroyGO": {"ref": "Tail"}, "rootTr": {"ref": "Offset", "component": "Transform"},
    "destroyTime": 2, "duration": 1.5}}],
  "children": [
    {"name": "Tail"},
    {"name": "Offset"},
    {"name": "Spark", "components": [
      {"type": "ParticleSystem", "fields": {"duration": 1, "loop": true}},
      {"type": "ParticleSystemRenderer"}]},
    {"name": "Glow", "components": [{"type": "MeshRenderer"}]},
    {"name": "Ring", "components": [{"type": "MeshRenderer"}, {"type": "Animation", "fields": {
      "clip": "spin", "clips": [{"name": "spin", "length": 1, "wrapMode": "Loop"}]}}]},
    {"name": "Inner", "components": [{"type": "ParticleCtrl"}]}
  ]
})";

// No parts and no destroy part: it ends by its duration alone, and a strike returns it at once.
constexpr const char* kPlain = R"({"name": "Plain", "components": [
  {"type": "ParticleCtrl", "fields": {"duration": 1}}]})";
// With destroy set, the effect is destroyed at its end and does not go back to the pool.
constexpr const char* kSelfDestroying = R"({"name": "Once", "components": [
  {"type": "ParticleCtrl", "fields": {"duration": 1, "destroy": true}}]})";
constexpr const char* kNoController = R"({"name": "Bare"})";

class ParticleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The path between Resources and the template suffix is the key by which the pool is asked for
    // the effect.
    assets.Write("Resources/Prefabs/Effect/Hit.template.json", kEffect);
    assets.Write("Resources/Prefabs/Effect/Plain.template.json", kPlain);
    assets.Write("Resources/Prefabs/Effect/Once.template.json", kSelfDestroying);
    assets.Write("Resources/Prefabs/Effect/Bare.template.json", kNoController);
    // Game time 10 before anything plays.
    world.Steps(40, 0.25);
  }
  ParticlePool& pool() { return ParticlePool::Instance(); }
  // Gives null for an unknown name, so a wrong part name shows up in the test that uses it.
  static engine::GameObject* Child(ParticleCtrl* e, const char* name) {
    engine::Transform* t = e->transform()->Find(name);
    return t ? t->gameObject() : nullptr;
  }
  // Effects waiting in the pool hang below its cache root and fetched ones do not, so the parent
  // alone tells whether an effect has come back.
  bool Waiting(ParticleCtrl* e) {
    return e->transform()->parent() == pool().cacheRoot()->transform();
  }
  // Steps 0.25 s frames until the effect is back in the pool; the game time it ended at, or -1
  // after `limit` seconds.
  float EndTime(ParticleCtrl* e, float limit = 20) {
    // The step comes before the check, so an effect that ends on the next frame is reported one
    // frame later than the call. Quarters are exact in binary, so a limit of 20 means exactly 80
    // frames. The result is absolute game time, and callers subtract their own start.
    for (float t = 0; t < limit; t += 0.25f) {
      world.Step(0.25);
      if (Waiting(e)) return engine::Time::time();
    }
    return -1;
  }

  engine::testing::TempAssets assets;
  engine::testing::World world;
};

// The play time must be exceeded, not just reached: with 1.5 the frame at 1.5 still plays and the
// one at 1.75 ends it. Zero, negative and the tiny positive values mean that the effect stays
// until it is hidden.
TEST_F(ParticleTest, EndsByDurationUnlessItMeansUntilHidden) {
  struct Case {
    const char* name;
    float duration;
    float end;  // seconds after switching on, -1 for never
  };
  const std::vector<Case> cases = {
      {"normal", 1.5f, 1.75f},  // the first frame after start + 1.5
      {"zero", 0, -1},
      {"negative", -3, -1},
      {"smallest positive float", ParticleCtrl::kUntilHidden, -1},
      {"smallest normal float", std::numeric_limits<float>::min(), -1},
      {"a frame long", 0.25f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ParticleCtrl* e = pool().GetObject("Prefabs/Effect/Plain");
    ASSERT_TRUE(e);
    e->duration = c.duration;
    e->SetTurnOn(true);
    EXPECT_FLOAT_EQ(e->start, engine::Time::time());
    float start = e->start;
    float end = EndTime(e);
    // The value -1 means that no end was seen, so the start must not be subtracted from it.
    EXPECT_FLOAT_EQ(end < 0 ? -1 : end - start, c.end);
    // Brings back the effects that never end, so the next case can reuse them. Those that ended
    // have already returned and have no record left.
    PoolCtrl::Revert(e);
  }
}

TEST_F(ParticleTest, StrikeEndsAfterTheTailOrAtOnce) {
  ParticleCtrl* e = pool().GetObject("Prefabs/Effect/Hit");
  ASSERT_TRUE(e);
  e->duration = 0.5f;
  e->SetTurnOn(true);
  // While the destroy part is shown the effect never ends by time.
  EXPECT_EQ(EndTime(e, 30), -1);
  float struck = engine::Time::time();
  e->Strike();
  EXPECT_FALSE(Child(e, "Tail")->activeSelf());
  EXPECT_FLOAT_EQ(e->duration, 2);
  // The strike replaces the duration with the template's destroy time of 2 and counts from the
  // strike. The first frame past 2 seconds is at 2.25.
  EXPECT_FLOAT_EQ(EndTime(e) - struck, 2.25f);
  // Back in the pool with its destroy part shown again, hidden and stopped.
  EXPECT_TRUE(Child(e, "Tail")->activeSelf());
  EXPECT_FALSE(e->gameObject()->activeSelf());
  EXPECT_FALSE(e->turnOn());

  ParticleCtrl* plain = pool().GetObject("Prefabs/Effect/Plain");
  plain->SetTurnOn(true);
  plain->Strike();
  EXPECT_TRUE(Waiting(plain));
}

TEST_F(ParticleTest, PauseLengthensThePlayTime) {
  ParticleCtrl* e = pool().GetObject("Prefabs/Effect/Plain");
  float start = engine::Time::time();
  e->SetTurnOn(true);
  world.Step(0.25);
  // The argument is what lengthens the play time, not the time really spent paused. The effect is
  // paused from 0.25 to 0.75, yet the duration grows from 1 to 2, so it ends at 2.25.
  e->PauseParticle(1);
  EXPECT_FALSE(e->turnOn());
  world.Steps(2, 0.25);
  e->ResumeParticle();
  EXPECT_TRUE(e->turnOn());
  // The pause adds its length to the play time: the first frame after start + 1 + 1.
  EXPECT_FLOAT_EQ(EndTime(e) - start, 2.25f);

  // While paused the effect never ends.
  e = pool().GetObject("Prefabs/Effect/Plain");
  e->SetTurnOn(true);
  e->PauseParticle(0);
  EXPECT_EQ(EndTime(e, 10), -1);
}

TEST_F(ParticleTest, PlayAndStopReachEveryPart) {
  ParticleCtrl* e = pool().GetObject("Prefabs/Effect/Hit");
  ASSERT_TRUE(e);
  auto* spark = Child(e, "Spark")->GetComponent<engine::ParticleSystem>();
  auto* glow = Child(e, "Glow")->GetComponent<engine::MeshRenderer>();
  auto* ring = Child(e, "Ring")->GetComponent<engine::Animation>();
  auto* inner = Child(e, "Inner")->GetComponent<ParticleCtrl>();
  // The lists cover the whole hierarchy below the effect. The two mesh renderers are Glow and
  // Ring; the renderer of Spark belongs to its particle system and is not among them.
  EXPECT_EQ(e->mListChildParticleControl.size(), 2u);  // itself and the nested one
  EXPECT_EQ(e->mListChildParticle.size(), 1u);
  EXPECT_EQ(e->mListChildMeshRenderer.size(), 2u);
  EXPECT_EQ(e->mListChildAnimation.size(), 1u);

  e->SetTurnOn(true);
  EXPECT_TRUE(spark->isPlaying());
  EXPECT_TRUE(spark->renderer()->enabled());
  EXPECT_TRUE(glow->enabled());
  EXPECT_TRUE(ring->IsPlaying("spin"));
  EXPECT_TRUE(inner->turnOn());
  // Moves the animation off zero, so the rewind checked further down has something to undo.
  world.Steps(2, 0.25);
  EXPECT_GT((*ring)["spin"]->time(), 0);

  e->PauseParticle(0);
  EXPECT_TRUE(spark->isPaused());
  // A pause sets the speed of the animation to 0 instead of stopping it, so it keeps its place.
  // Resuming sets the speed back to 1.
  EXPECT_FLOAT_EQ((*ring)["spin"]->speed(), 0);
  EXPECT_FALSE(inner->turnOn());
  e->ResumeParticle();
  EXPECT_TRUE(spark->isPlaying());
  EXPECT_FLOAT_EQ((*ring)["spin"]->speed(), 1);

  // A restart rewinds the parts.
  e->SetTurnOn(true);
  EXPECT_FLOAT_EQ((*ring)["spin"]->time(), 0);

  e->SetTurnOn(false);
  EXPECT_TRUE(spark->isStopped());
  EXPECT_FALSE(spark->renderer()->enabled());
  EXPECT_FALSE(glow->enabled());
  EXPECT_FALSE(Child(e, "Ring")->GetComponent<engine::MeshRenderer>()->enabled());
  EXPECT_FALSE(ring->isPlaying());

  // Only the parts' renderers stay on when asked.
  e->SetTurnOn(true);
  // With false the mesh renderers stay visible, while the particle renderer is switched off all
  // the same.
  e->StopParticle(false);
  EXPECT_TRUE(glow->enabled());
  EXPECT_FALSE(spark->renderer()->enabled());

  e->SetOffPos(engine::Vector3(1, 2, 3));
  EXPECT_EQ(Child(e, "Offset")->transform()->localPosition(), engine::Vector3(1, 2, 3));
}

TEST_F(ParticleTest, PoolHandsOutResetEffectsAndKeepsDestroyingOnesOut) {
  ParticleCtrl* e = pool().GetObject("Prefabs/Effect/Hit");
  engine::GameObject* parent = engine::GameObject::Create("Map");
  // Parent, offset and layer are changed first, so that the checks after the return show a real
  // reset.
  e->transform()->SetParent(parent->transform(), false);
  e->SetOffPos(engine::Vector3(4, 0, 0));
  e->SetHighLayer(CanvasWeight::Weight2);
  e->SetTurnOn(true);
  e->DestroyParticle();
  EXPECT_TRUE(Waiting(e));
  // Returned as a canvas reset to the low layer.
  EXPECT_EQ(e->layer(), CanvasLayer::Low);
  EXPECT_EQ(e->weight(), CanvasWeight::Weight1);
  EXPECT_EQ(PoolCtrl::FindRecord(e), nullptr);

  EXPECT_EQ(pool().GetObject("Prefabs/Effect/Hit"), e);
  EXPECT_EQ(e->transform()->parent(), nullptr);
  EXPECT_TRUE(e->gameObject()->activeSelf());
  // The offset of 4 set by the previous user must not shift the effect for the next one.
  EXPECT_EQ(Child(e, "Offset")->transform()->localPosition(), engine::Vector3::zero());
  EXPECT_TRUE(Child(e, "Tail")->activeSelf());
  PoolCtrl::Revert(e);
  EXPECT_TRUE(Waiting(e));
  EXPECT_EQ(pool().waitingCount("Prefabs/Effect/Hit"), 1);

  // Held by a Ref, which turns false once the object is destroyed. A raw pointer could not be
  // tested after that.
  engine::Ref<ParticleCtrl> once(pool().GetObject("Prefabs/Effect/Once"));
  ASSERT_TRUE(once);
  once->SetTurnOn(true);
  // Six frames are 1.5 seconds, enough to pass the duration of 1, which ends on the frame at 1.25.
  world.Steps(6, 0.25);
  EXPECT_FALSE(once);
  EXPECT_EQ(pool().waitingCount("Prefabs/Effect/Once"), 0);
  // A destroyed controller's operations do nothing.
  engine::Ref<ParticleCtrl> gone(pool().GetObject("Prefabs/Effect/Once"));
  ASSERT_TRUE(gone);
  // Called twice on purpose: the second call and the stop after it must be harmless once the
  // effect is on its way out.
  gone->DestroyParticle();
  gone->DestroyParticle();
  gone->StopParticle(true);
}

TEST_F(ParticleTest, MissingOrControllerlessTemplatesGiveNothing) {
  engine::testing::LogCapture log;
  EXPECT_EQ(pool().GetObject("Prefabs/Effect/NoSuch"), nullptr);
  EXPECT_TRUE(log.Mentions("can not create _name = Prefabs/Effect/NoSuch"));
  // This template exists but has no controller, so the caller gets null just as for a missing one.
  // Callers of GetObject must check the result.
  EXPECT_EQ(pool().GetObject("Prefabs/Effect/Bare"), nullptr);
  pool().Preload("Prefabs/Effect/NoSuch", 2);
  EXPECT_EQ(pool().waitingCount("Prefabs/Effect/NoSuch"), 0);
}

TEST_F(ParticleTest, PreloadTopsUpToTheCount) {
  // An empty path is skipped. For the others the count is a target and not an addition: asking for
  // 5 with 3 waiting creates two, and asking for 2 with 5 waiting removes none.
  pool().Preload("", 3);
  pool().Preload("Prefabs/Effect/Plain", 3);
  EXPECT_EQ(pool().waitingCount("Prefabs/Effect/Plain"), 3);
  pool().Preload("Prefabs/Effect/Plain", 5);
  EXPECT_EQ(pool().waitingCount("Prefabs/Effect/Plain"), 5);
  pool().Preload("Prefabs/Effect/Plain", 2);
  EXPECT_EQ(pool().waitingCount("Prefabs/Effect/Plain"), 5);
  // Preloaded effects wait hidden and stopped, and come back by themselves once handed out.
  ParticleCtrl* e = pool().GetObject("Prefabs/Effect/Plain");
  // Handing one out lowers the waiting count to 4. Its own end brings it back to 5 without a call
  // to the pool.
  EXPECT_EQ(pool().waitingCount("Prefabs/Effect/Plain"), 4);
  e->SetTurnOn(true);
  EXPECT_GT(EndTime(e), 0);
  EXPECT_EQ(pool().waitingCount("Prefabs/Effect/Plain"), 5);
}

}  // namespace
}  // namespace varnos
