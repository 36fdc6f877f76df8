/*
 * Drives actor models frame by frame and checks clip callbacks and their times, turns, weapons,
 * sinking, draw order and depth, and marker points. The templates are written to temporary assets
 * and instantiated directly, except in the last test, which takes a shipped model from the model
 * pool. Tests advance time by stepping the world with kFrame, so an expected time can be counted
 * in frames. A step right after creation matters in many of them, because a model's first update
 * does part of its setup. Knight has the parts the canvas refers to and Bare has none, so Bare
 * covers the fallbacks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Utils.h"
#include "core/curves/Curve.h"
#include "core/pools/GameObjectPool.h"
#include "core/pools/PoolCtrl.h"
#include "core/timers/TimerManager.h"
#include "data/team/ModelInfo.h"
#include "platform/base/Application.h"
#include "platform/base/Quaternion.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Resources.h"
#include "platform/objects/Template.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/render/Animation.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "render/canvas/ActorCanvas.h"
#include "render/canvas/ActorCanvasPool.h"
#include "render/canvas/CanvasOrderCtrl.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/render/canvas/CanvasTestSupport.h"
#include "tests/support/base/AssetFixtures.h"

namespace varnos {
namespace {

// A model 2 high: "attack01" (1.2 s) has its trigger event at 0.6 s and its end event, "attack02"
// (1 s) has no events, "stand" loops with an end event; markers at head, centre and foot.
constexpr const char* kKnight = R"({
  "name": "Knight",
  "components": [
    {"type": "BoxCollider", "fields": {"size": [1, 2, 1]}},
    {"type": "ActorCanvas", "fields": {
      "skinnedMeshRenderer": {"ref": "Root/Model/Body", "component": "SkinnedMeshRenderer"},
      "actorAnimation": {"ref": "Root/Model", "component": "Animation"},
      "actorFBX": {"ref": "Root/Model", "component": "Transform"},
      "fbxRoot": {"ref": "Root", "component": "Transform"},
      "weaponPoint": {"ref": "Root/Model/Hand", "component": "Transform"},
      "headTrasn": {"ref": "Root/Model/Head", "component": "Transform"},
      "footTrans": {"ref": "Root/Model/Foot", "component": "Transform"},
      "centerTrans": {"ref": "Root/Model/Center", "component": "Transform"},
      "animationEvent": {"ref": "Root/Model", "component": "AnimationEventReceiver"}}}],
  "children": [{"name": "Root", "children": [{"name": "Model",
    "components": [
      {"type": "Animation", "fields": {"clip": "stand", "playAutomatically": false, "clips": [
        {"name": "stand", "length": 1, "events": [{"time": 1, "functionName": "AnimComplete"}]},
        {"name": "attack01", "length": 1.2, "events": [
          {"time": 0.6, "functionName": "EventTrigger"},
          {"time": 1.2, "functionName": "AnimComplete"}]},
        {"name": "attack02", "length": 1}]}},
      {"type": "AnimationEventReceiver"}],
    "children": [
      {"name": "Body", "components": [{"type": "SkinnedMeshRenderer"}]},
      {"name": "Hand", "transform": {"localPosition": [0.5, 1, 0]}},
      {"name": "Head", "transform": {"localPosition": [0, 2, 0]}},
      {"name": "Center", "transform": {"localPosition": [0, 1, 0]}},
      {"name": "Foot"}]}]}]
})";

// Only the canvas: no animation, mesh, markers or hand.
constexpr const char* kBare = R"({"name": "Bare", "components": [{"type": "ActorCanvas"}]})";

constexpr const char* kSword = R"({"name": "sword01", "children": [
  {"name": "Blade", "components": [{"type": "MeshRenderer"}]}]})";

// At 0.05 s a frame, 0.6 s is 12 frames and 1.2 s is 24. Changing it shifts what the frame counts
// passed to Steps stand for.
constexpr float kFrame = 0.05f;

class ActorCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    assets.Write("Resources/Actor/Test/Knight.template.json", kKnight);
    assets.Write("Resources/Actor/Test/Bare.template.json", kBare);
    assets.Write("Resources/Weapon/sword01.template.json", kSword);
    world.Steps(10, kFrame);
  }
  // Gives null for a template that fails to load or instantiate, or that has no ActorCanvas. Tests
  // that make an actor in a loop destroy its object before the next pass.
  ActorCanvas* Make(const char* path) {
    auto t = engine::Resources::Load<engine::Template>(path);
    if (!t) return nullptr;
    engine::GameObject* object = t->Instantiate();
    return object ? object->GetComponent<ActorCanvas>() : nullptr;
  }
  ActorCanvas* Knight() { return Make("Actor/Test/Knight"); }
  ActorCanvas* Bare() { return Make("Actor/Test/Bare"); }
  static float Yaw(engine::Transform* t) { return t->localEulerAngles().y; }

  engine::testing::TempAssets assets;
  testing::CoreWorld world;
};

// The game time since `start` at which each callback ran, in the order they ran.
struct Fired {
  char kind;  // 't' trigger, 'c' completion
  float at;
};

TEST_F(ActorCanvasTest, TriggerAndCompletionTimes) {
  // One Play, made in the first frame where `at` seconds have passed since the start. Even without
  // callbacks it can end an earlier clip.
  struct Call {
    float at;
    const char* clip;
    float speed;
    bool callbacks;
  };
  struct Case {
    const char* name;
    bool bare;
    std::vector<Call> calls;
    float triggerAt;
    float completeAt;
    int sets;  // armed pairs, each running once
  };
  // Event times divide by the speed: at 1.5, 0.6 s becomes 0.4 s and 1.2 s becomes 0.8 s. A clip
  // with no events runs both callbacks at its end, 1 / 2 = 0.5 s at speed 2. Switching to another
  // clip runs the pending pair then, at 0.3 s. Playing the same clip again keeps the first pair
  // waiting, so both pairs run at 0.5 + 1 = 1.5 s. With no clip to play, both are due a frame
  // later.
  const Case cases[] = {
      {"trigger event before the end", false, {{0, "attack01", 1, true}}, 0.6f, 1.2f, 1},
      {"faster clip", false, {{0, "attack01", 1.5f, true}}, 0.4f, 0.8f, 1},
      {"no trigger event", false, {{0, "attack02", 2, true}}, 0.5f, 0.5f, 1},
      {"negative speed plays at 1", false, {{0, "attack02", -1, true}}, 1, 1, 1},
      {"zero speed plays at 1", false, {{0, "attack02", 0, true}}, 1, 1, 1},
      {"interrupted", false, {{0, "attack01", 1, true}, {0.3f, "stand", 1, false}}, 0.3f, 0.3f, 1},
      {"restarted", false, {{0, "attack02", 1, true}, {0.5f, "attack02", 1, true}}, 1.5f, 1.5f, 2},
      {"missing clip", false, {{0, "cast", 1, true}}, kFrame, kFrame, 1},
      {"no animation", true, {{0, "attack01", 1, true}}, kFrame, kFrame, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ActorCanvas* actor = c.bare ? Bare() : Knight();
    ASSERT_TRUE(actor);
    world.Step(kFrame);  // its first update
    float start = engine::Time::time();
    std::vector<Fired> fired;
    auto record = [&](char kind) {
      // A callback holds its kind and the start by value but refers to fired, so fired must
      // outlive the callbacks that can still run in this pass.
      return [&fired, kind, start] { fired.push_back({kind, engine::Time::time() - start}); };
    };
    std::size_t next = 0;
    // 80 frames are 4 s, well past the latest expected time of 1.5 s, so a callback that ran twice
    // would be caught as well.
    for (int frame = 0; frame < 80; ++frame) {
      float now = engine::Time::time() - start;
      // The 1e-4 makes up for rounding in the summed time: without it a call due at 0.3 s could
      // slip to the frame after.
      for (; next < c.calls.size() && c.calls[next].at <= now + 1e-4f; ++next) {
        const Call& call = c.calls[next];
        if (call.callbacks)
          actor->Play(call.clip, call.speed, record('t'), record('c'));
        else
          actor->Play(call.clip, call.speed);
      }
      world.Step(kFrame);
    }
    int triggers = 0, completes = 0;
    for (const Fired& f : fired) {
      float expected = f.kind == 't' ? c.triggerAt : c.completeAt;
      (f.kind == 't' ? triggers : completes)++;
      // Run in the frame the time is reached, or the next when the step lands just short.
      EXPECT_GE(f.at, expected - 1e-3f) << f.kind;
      EXPECT_LE(f.at, expected + kFrame + 1e-3f) << f.kind;
    }
    EXPECT_EQ(triggers, c.sets);
    EXPECT_EQ(completes, c.sets);
    // A pair's trigger runs before its completion.
    ASSERT_FALSE(fired.empty());
    EXPECT_EQ(fired.front().kind, 't');
    EXPECT_EQ(fired.back().kind, 'c');
    engine::Object::Destroy(actor->gameObject());
  }
}

TEST_F(ActorCanvasTest, ClipsPlayWithTheirModes) {
  ActorCanvas* actor = Knight();
  world.Step(kFrame);
  engine::Animation* anim = actor->actorAnimation.get();
  ASSERT_TRUE(anim);
  // The template gives no wrap modes, so the looping of "stand" is not read from it.
  EXPECT_EQ((*anim)["stand"]->wrapMode(), engine::WrapMode::Loop);
  EXPECT_EQ((*anim)["attack01"]->wrapMode(), engine::WrapMode::Once);

  actor->Play("stand", 1);
  world.Steps(30, kFrame);  // past its end event: a looping clip stays current
  EXPECT_EQ(actor->curClipName(), "stand");
  EXPECT_TRUE(anim->IsPlaying("stand"));

  actor->Play("attack01", 2);
  EXPECT_EQ(actor->curClipName(), "attack01");
  EXPECT_FLOAT_EQ((*anim)["attack01"]->speed(), 2);
  world.Steps(14, kFrame);  // 0.7 s of a 0.6 s run: the end event cleared it
  EXPECT_EQ(actor->curClipName(), "");

  // ForcePlay keeps the current clip name.
  actor->Play("cast", 1);
  // The model has no "cast" clip, yet Play took the name as current, and it stays so while
  // "attack02" runs.
  actor->ForcePlay("attack02");
  EXPECT_TRUE(anim->IsPlaying("attack02"));
  EXPECT_EQ(actor->curClipName(), "cast");
  actor->Stop();
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_EQ(world.errors, std::vector<std::string>{});
}

TEST_F(ActorCanvasTest, ResetDataCancelsPendingCallbacks) {
  // Covers a clip whose callbacks hang on its events and a missing one whose callbacks would be
  // due a frame after Play.
  for (const char* clip : {"attack01", "cast"}) {
    SCOPED_TRACE(clip);
    ActorCanvas* actor = Knight();
    world.Step(kFrame);
    int runs = 0;
    actor->Play(
        clip, 1, [&] { ++runs; }, [&] { ++runs; });
    ASSERT_TRUE(actor->animationTrigger(clip));
    actor->ResetData();
    EXPECT_FALSE(actor->animationTrigger(clip));
    EXPECT_EQ(actor->curClipName(), "");
    // Handed to a new owner, which plays the same clip without callbacks.
    actor->Play(clip, 1);
    world.Steps(60, kFrame);
    EXPECT_EQ(runs, 0);
    engine::Object::Destroy(actor->gameObject());
  }
  world.Step(kFrame);
  // Zero after both clips: the resets and destroyed models leave no timer behind.
  EXPECT_EQ(TimerManager::timerCount(), 0);
}

TEST_F(ActorCanvasTest, DestroyedModelRunsNoCallbacks) {
  ActorCanvas* actor = Knight();
  world.Step(kFrame);
  int runs = 0;
  actor->Play(
      "attack02", 1, [&] { ++runs; }, [&] { ++runs; });
  // This clip has no events, so its callbacks would be due at 1 s; the 2 s stepped below pass that
  // point.
  engine::Object::Destroy(actor->gameObject());
  world.Steps(40, kFrame);
  EXPECT_EQ(runs, 0);
}

TEST_F(ActorCanvasTest, FacingsAndTurns) {
  ActorCanvas* actor = Knight();
  engine::Transform* mesh = actor->actorFBX.get();
  EXPECT_EQ(actor->curDirection(), MoveDirection::Backward);
  EXPECT_NEAR(Yaw(mesh), 225, 0.01f);
  struct Case {
    MoveDirection direction;
    float angle;
  };
  // The four facings are a quarter turn apart, offset by 45 degrees. Backward comes last so that
  // the tween below starts at 225.
  for (Case c : {Case{MoveDirection::Forward, 45}, Case{MoveDirection::Right, 135},
                 Case{MoveDirection::Left, 315}, Case{MoveDirection::Backward, 225}}) {
    actor->SetDirection(c.direction);
    EXPECT_EQ(actor->curDirection(), c.direction);
    EXPECT_NEAR(Yaw(mesh), c.angle, 0.01f) << c.angle;
  }

  // The direction changes at once; only the mesh's yaw follows over several frames.
  actor->SetCurveDirection(MoveDirection::Left);
  EXPECT_EQ(actor->curDirection(), MoveDirection::Left);
  std::int64_t id = actor->rotationCurveID();
  EXPECT_NE(id, 0);
  world.Step(kFrame);  // the tween's first tick is its start
  world.Step(kFrame);
  EXPECT_GT(Yaw(mesh), 230);  // on the way
  EXPECT_LT(Yaw(mesh), 310);
  // After the start tick, four frames make 0.2 s, by which the turn of 90 degrees is done and its
  // tween inactive.
  world.Steps(3, kFrame);
  EXPECT_NEAR(Yaw(mesh), 315, 0.01f);
  EXPECT_FALSE(Curve::IsActive(id));
  actor->SetCurveDirection(MoveDirection::Left);  // already there: no tween
  EXPECT_FALSE(Curve::IsActive(id));

  // A turn interrupted by another keeps the one tween id; the second wins.
  actor->SetCurveDirection(MoveDirection::Forward);
  world.Step(kFrame);
  actor->SetCurveDirection(MoveDirection::Right);
  EXPECT_EQ(actor->rotationCurveID(), id);
  world.Steps(5, kFrame);
  EXPECT_NEAR(Yaw(mesh), 135, 0.01f);

  // ResetData faces backward at once and a running turn does not undo it.
  actor->SetCurveDirection(MoveDirection::Left);
  world.Step(kFrame);
  actor->ResetData();
  // These five frames are as many as the full turn to 315 took above, so a turn still running
  // would show.
  world.Steps(5, kFrame);
  EXPECT_EQ(actor->curDirection(), MoveDirection::Backward);
  EXPECT_NEAR(Yaw(mesh), 225, 0.01f);
}

TEST_F(ActorCanvasTest, WeaponAttachesToTheHandAndGoesBackToItsPool) {
  ActorCanvas* actor = Knight();
  world.Step(kFrame);
  // The template has no handPoint: the canvas adds it under weaponPoint, and HideWeapon and
  // ShowWeapon switch its object.
  engine::Transform* hand = actor->handPoint();
  ASSERT_TRUE(hand);
  EXPECT_EQ(hand->name(), "handPoint");
  EXPECT_EQ(hand->parent(), actor->weaponPoint.get());

  GameObjectPool& pool = GameObjectPool::Instance();
  engine::GameObject* sword = pool.GetObject("Weapon/sword01");
  ASSERT_TRUE(sword);
  auto* blade = sword->transform()->Find("Blade")->gameObject()->GetComponent<engine::Renderer>();
  // Moved off its default to show that the return to the pool puts it back to 0.
  blade->gameObject()->SetLayer(5);
  // The order is set before the weapon is attached, so AddWeapon has to pass the current order on
  // to the blade: -32768 + 1 = -32767.
  actor->SetLowLayer(CanvasWeight::Weight0);
  actor->AddWeapon(sword);
  EXPECT_EQ(actor->weaponGO(), sword);
  EXPECT_EQ(sword->transform()->parent(), hand);
  EXPECT_EQ(sword->transform()->localPosition(), engine::Vector3::zero());
  // The body keeps the canvas order, the blade one above: applied at once.
  EXPECT_EQ(actor->skinnedMeshRenderer->sortingOrder(), -32768);
  EXPECT_EQ(blade->sortingOrder(), -32767);
  ASSERT_EQ(actor->renderOrders().size(), 2u);

  actor->HideWeapon();
  EXPECT_FALSE(hand->gameObject()->activeSelf());
  actor->ShowWeapon();
  EXPECT_TRUE(hand->gameObject()->activeSelf());

  // Null takes the weapon off: the sword goes under the cache root of the pool it came from, ready
  // for the next GetObject.
  actor->AddWeapon(nullptr);
  EXPECT_EQ(actor->weaponGO(), nullptr);
  EXPECT_EQ(actor->renderOrders().size(), 1u);
  EXPECT_EQ(blade->gameObject()->layer(), 0);
  EXPECT_EQ(sword->transform()->parent(), pool.cacheRoot()->transform());
  EXPECT_EQ(pool.GetObject("Weapon/sword01"), sword);  // reused

  // Without a hand the weapon hangs at the scene root.
  ActorCanvas* bare = Bare();
  EXPECT_EQ(bare->handPoint(), nullptr);
  engine::GameObject* axe = engine::GameObject::Create("axe");
  // The axe starts under another object, so the null parent below proves that AddWeapon moved it.
  axe->transform()->SetParent(actor->transform(), false);
  bare->AddWeapon(axe);
  EXPECT_EQ(axe->transform()->parent(), nullptr);
  EXPECT_EQ(bare->weaponGO(), axe);
}

TEST_F(ActorCanvasTest, SinkAndRise) {
  ActorCanvas* actor = Knight();
  auto shared = engine::Material::Create(static_cast<const engine::Shader*>(nullptr));
  // Must be set before the first step, as that update replaces it with the model's own material,
  // the one Sink and RiseUp then change.
  actor->skinnedMeshRenderer->SetSharedMaterial(shared);
  world.Step(kFrame);  // its first update gives the mesh its own material
  auto own = actor->skinnedMeshRenderer->sharedMaterial();
  ASSERT_TRUE(own);
  EXPECT_NE(own, shared);
  // This is the y size of the BoxCollider, and also how far the model sinks.
  EXPECT_FLOAT_EQ(actor->hight(), 2);

  int sunk = 0, risen = 0;
  actor->Sink([&] { ++sunk; });
  world.Steps(4, kFrame);                                // start, then 0.15 s
  EXPECT_LT(actor->actorFBX->localPosition().y, -0.1f);  // on the way
  EXPECT_GT(actor->actorFBX->localPosition().y, -1.9f);
  world.Steps(4, kFrame);
  EXPECT_EQ(sunk, 1);
  EXPECT_FLOAT_EQ(actor->actorFBX->localPosition().y, -2);
  EXPECT_FLOAT_EQ(own->GetFloat("_Range"), 1);
  EXPECT_FALSE(shared->HasProperty("_Range"));

  actor->RiseUp([&] { ++risen; });
  world.Steps(8, kFrame);
  EXPECT_EQ(risen, 1);
  EXPECT_FLOAT_EQ(actor->actorFBX->localPosition().y, 0);
  EXPECT_FLOAT_EQ(own->GetFloat("_Range"), 0);

  // Without a mesh both complete at once.
  ActorCanvas* bare = Bare();
  // Neither call is followed by a step, so the callbacks must run before the calls return.
  bare->Sink([&] { ++sunk; });
  bare->RiseUp([&] { ++risen; });
  EXPECT_EQ(sunk, 2);
  EXPECT_EQ(risen, 2);
  EXPECT_FLOAT_EQ(bare->hight(), 0);
}

TEST_F(ActorCanvasTest, DepthFollowsTheCellIndex) {
  testing::GridTileMap map{32, 32};
  // The hook is global and the lambda refers to the local map, so it must be cleared before the
  // test ends. The checks in between are EXPECTs: a failing ASSERT would return before the
  // clearing.
  Utils::getTileMap = [&map] { return static_cast<ITileMap*>(&map); };
  testing::FakeFollowCamera camera;
  camera.MoveTo(20, 20);
  auto* ctrl = engine::GameObject::Create("TileMap")->AddComponent<CanvasOrderCtrl>();
  ctrl->SetCamera(&camera, &map);
  // The bounds are read after SetCamera has given the controller its camera and map. The row
  // length leaves out maxX itself: bounds of 4 and 10 would give a stride of 6.
  int minX = ctrl->minX(), minY = ctrl->minY(), stride = ctrl->maxX() - ctrl->minX();

  ActorCanvas* actor = Knight();
  engine::Transform* root = actor->fbxRoot.get();
  root->SetPosition({3, 4, 0});
  struct Case {
    int x, y;
  };
  for (Case c : {Case{minX, minY}, Case{minX + 5, minY}, Case{minX + 2, minY + 3}}) {
    int xPos = 0, yPos = 0;
    Utils::TileXYToCoordinate(c.x, c.y, xPos, yPos);
    actor->SetObstacleLayer(xPos, yPos, CanvasWeight::Weight1);
    // Cells are numbered row by row from (minX, minY): the first case gives 0, the second 5 and
    // the third 3 * stride + 2.
    int index = (c.y - minY) * stride + (c.x - minX);
    EXPECT_FLOAT_EQ(root->position().z, static_cast<float>(index)) << c.x << "," << c.y;
    EXPECT_FLOAT_EQ(root->position().x, 3);
    EXPECT_FLOAT_EQ(root->position().y, 4);
    EXPECT_EQ(actor->skinnedMeshRenderer->sortingOrder(),
              CanvasBase::ObstacleOrder(c.x, c.y, minX, minY, ctrl->maxX(), CanvasWeight::Weight1));
  }
  // Any layer pushes by its cell; a preview ignores orders altogether.
  actor->SetHighLayer(CanvasWeight::Weight0);
  // SetHighLayer is given no cell, so the last one, two columns and three rows in, still sets the
  // depth.
  EXPECT_FLOAT_EQ(root->position().z, static_cast<float>(3 * stride + 2));
  actor->canRenderOrder = false;
  // Puts z back to 0 by hand, so that a push by the next call would show.
  root->SetPosition({3, 4, 0});
  actor->SetLowLayer(CanvasWeight::Weight0);
  EXPECT_FLOAT_EQ(root->position().z, 0);
  EXPECT_EQ(actor->skinnedMeshRenderer->sortingOrder(),
            CanvasBase::HighOrder(CanvasWeight::Weight0));
  actor->ResetData();
  EXPECT_TRUE(actor->canRenderOrder);
  Utils::getTileMap = nullptr;
}

TEST_F(ActorCanvasTest, PointsFallBackToTheCanvas) {
  ActorCanvas* actor = Knight();
  actor->transform()->SetPosition({10, 0, 0});
  // Local to its parent, so moving the canvas to x = 10 does not change it; the points below are
  // in world space.
  EXPECT_EQ(actor->GetHeadLocalPosition(), engine::Vector3(0, 2, 0));
  EXPECT_NEAR(actor->GetHeadPoint().x, 10, 1e-4f);
  EXPECT_NEAR(actor->GetCenter().x, 10, 1e-4f);
  EXPECT_NEAR(actor->GetFootPoint().x, 10, 1e-4f);
  actor->SetScale(1.5f);
  EXPECT_FLOAT_EQ(actor->scale(), 1.5f);
  actor->ResetData();
  EXPECT_FLOAT_EQ(actor->scale(), 1);

  ActorCanvas* bare = Bare();
  bare->transform()->SetPosition({1, 2, 3});
  for (engine::Vector3 p : {bare->GetHeadPoint(), bare->GetCenter(), bare->GetFootPoint()})
    EXPECT_EQ(p, engine::Vector3(1, 2, 3));
  EXPECT_EQ(bare->scale(), 0);
  // No check follows: it is enough that both calls return on a model with no parts.
  bare->Play("stand", 1);
  bare->ResetData();
}

// The shipped partner model plays every clip the actors ask for, with its events, and logs
// nothing.
TEST(ActorSampleContentTest, PartnerModelPlaysItsClips) {
  // A global setting, so it is put back at the end, after the inner scope has destroyed the world
  // that loads from it.
  engine::Application::SetPackagedAssetsPath(VARNOS_ASSETS_DIR);
  {
    testing::CoreWorld world;
    // Keyed by the model row's actor path, as the actors take it.
    auto row = std::make_shared<ModelData>();
    row->actorPath = "Partner/Aldric";
    ActorCanvas* actor = ActorCanvasPool::Instance().GetObject(ModelInfo(row).actorPath());
    ASSERT_TRUE(actor);
    EXPECT_TRUE(actor->handPoint());
    EXPECT_GT(actor->hight(), 0);
    world.Step(kFrame);
    for (const char* clip : {"stand", "move", "caiji", "open", "attack01", "attack02", "die"}) {
      SCOPED_TRACE(clip);
      int triggers = 0, completes = 0;
      actor->Play(
          clip, 1, [&] { ++triggers; }, [&] { ++completes; });
      // The 2 s must cover the whole clip. The counters end with this pass, so both callbacks have
      // to run by then, and once each even if the clip loops.
      world.Steps(40, kFrame);
      EXPECT_EQ(triggers, 1);
      EXPECT_EQ(completes, 1);
    }
    EXPECT_EQ(world.errors, std::vector<std::string>{});
  }
  engine::Application::SetPackagedAssetsPath({});
}

}  // namespace
}  // namespace varnos
