/*
 * Checks the pool that lends out actor models by template path: a returned model comes back reset,
 * a missing template gives null, and paths past the limit keep no models waiting. The fixture
 * writes 41 identical templates, one more than the normal limit of 40. The tests borrow with
 * GetObject, give back through PoolCtrl::Revert and read a path's queue with Waiting. Trimming
 * runs on a return, before the returned model is queued, so the order of the Revert calls decides
 * the expected counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/pools/PoolCtrl.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "render/canvas/ActorCanvasPool.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/support/base/AssetFixtures.h"

namespace varnos {
namespace {

// The refs are object paths below the model, so renaming a child here means changing its ref too.
constexpr const char* kModel = R"({"name": "Model", "components": [
  {"type": "ActorCanvas", "fields": {
    "skinnedMeshRenderer": {"ref": "Root/Mesh/Body", "component": "SkinnedMeshRenderer"},
    "actorAnimation": {"ref": "Root/Mesh", "component": "Animation"},
    "actorFBX": {"ref": "Root/Mesh", "component": "Transform"},
    "fbxRoot": {"ref": "Root", "component": "Transform"},
    "weaponPoint": {"ref": "Root/Mesh/Hand", "component": "Transform"}}}],
  "children": [{"name": "Root", "children": [{"name": "Mesh",
    "components": [{"type": "Animation", "fields": {"playAutomatically": false,
      "clips": [{"name": "attack01", "length": 1}]}}],
    "children": [{"name": "Body", "components": [{"type": "SkinnedMeshRenderer"}]},
                 {"name": "Hand"}]}]}]})";

class ActorCanvasPoolTest : public ::testing::Test {
 protected:
  static std::string Path(int i) { return "Actor/Test/m" + std::to_string(i); }
  void SetUp() override {
    for (int i = 0; i < 41; ++i) assets.Write("Resources/" + Path(i) + ".template.json", kModel);
  }
  ActorCanvasPool& pool() { return ActorCanvasPool::Instance(); }
  // A path without a node counts as 0, so 0 alone does not show that the node exists.
  int Waiting(const std::string& path) {
    auto* node = pool().FindPoolNode(path);
    return node ? node->count() : 0;
  }

  // Declared before world, so it is destroyed after it and the template files outlast the models.
  engine::testing::TempAssets assets;
  testing::CoreWorld world;
};

// State is moved off its defaults first, so the checks after the second GetObject prove a reset
// and not an untouched value.
TEST_F(ActorCanvasPoolTest, ReturnedModelComesBackReset) {
  ActorCanvas* model = pool().GetObject(Path(0));
  ASSERT_TRUE(model);
  world.Step();
  engine::GameObject* tileMap = engine::GameObject::Create("TileMap");
  model->transform()->SetParent(tileMap->transform(), false);
  model->transform()->SetLocalPosition({4, 5, 0});
  model->SetScale(2);
  model->SetObstacleLayer(3, 3, CanvasWeight::Weight2);
  model->SetDirection(MoveDirection::Left);
  model->canRenderOrder = false;
  model->skinnedMeshRenderer->gameObject()->SetLayer(7);
  model->HideWeapon();
  model->weaponPoint->gameObject()->SetActive(false);
  int runs = 0;
  model->Play(
      "attack01", 1, [&] { ++runs; }, [&] { ++runs; });

  PoolCtrl::Revert(model);
  EXPECT_EQ(model->transform()->parent(), pool().cacheRoot()->transform());
  EXPECT_FALSE(model->gameObject()->activeSelf());
  // Checked straight after the return, which shows that this part of the reset runs on the way
  // into the pool and not on the next GetObject.
  EXPECT_TRUE(model->weaponPoint->gameObject()->activeSelf());
  PoolCtrl::Revert(model);  // a second return queues it once
  EXPECT_EQ(Waiting(Path(0)), 1);

  ASSERT_EQ(pool().GetObject(Path(0)), model);
  EXPECT_EQ(model->transform()->parent(), nullptr);
  EXPECT_EQ(model->transform()->localPosition(), engine::Vector3::zero());
  EXPECT_TRUE(model->gameObject()->activeSelf());
  // A tilt of -22.5 degrees about x reads back as 360 - 22.5 = 337.5.
  EXPECT_NEAR(model->fbxRoot->localEulerAngles().x, 360 - 22.5f, 0.01f);
  EXPECT_FLOAT_EQ(model->scale(), 1);
  EXPECT_EQ(model->layer(), CanvasLayer::Low);
  EXPECT_EQ(model->weight(), CanvasWeight::Weight1);
  EXPECT_EQ(model->curDirection(), MoveDirection::Backward);
  EXPECT_TRUE(model->canRenderOrder);
  EXPECT_EQ(model->skinnedMeshRenderer->gameObject()->layer(), 0);
  EXPECT_TRUE(model->weaponPoint->gameObject()->activeSelf());
  // The previous owner's callbacks do not reach the new one.
  world.Steps(120);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(world.errors, std::vector<std::string>{});
}

TEST_F(ActorCanvasPoolTest, MissingTemplateYieldsNone) {
  EXPECT_EQ(pool().GetObject("Actor/Test/none"), nullptr);
  ASSERT_EQ(world.errors.size(), 2u);
  EXPECT_NE(world.errors[0].find("Can not find the _path = Actor/Test/none"), std::string::npos);
  EXPECT_NE(world.errors[1].find("can not create _name = Actor/Test/none"), std::string::npos);
}

TEST_F(ActorCanvasPoolTest, PathsPastTheLimitKeepNoModels) {
  pool().SetDeviceLimit(true);
  EXPECT_EQ(pool().limitNum(), ActorCanvasPool::kLowDeviceLimit);
  pool().SetDeviceLimit(false);
  // The loops below count on exactly 40: paths 0 to 39 keep their models and Path(40) is the one
  // past the limit.
  ASSERT_EQ(pool().limitNum(), 40);
  std::vector<ActorCanvas*> models;
  for (int i = 0; i < 41; ++i) models.push_back(pool().GetObject(Path(i)));
  // The first model of Path(0) is still out, so this makes a second one, hence the 2 expected for
  // that path below.
  ActorCanvas* extra = pool().GetObject(Path(0));
  // The Ref can be tested after the model is destroyed, when the raw pointer in models would
  // dangle.
  engine::Ref<ActorCanvas> last(models[40]);
  for (ActorCanvas* m : models) PoolCtrl::Revert(m);
  // The 41st path's model was queued after the trimming its own return ran.
  EXPECT_EQ(Waiting(Path(40)), 1);
  PoolCtrl::Revert(extra);
  EXPECT_EQ(Waiting(Path(40)), 0);
  EXPECT_EQ(pool().FindPoolNode(Path(40))->rate, 0);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(Waiting(Path(i)), i == 0 ? 2 : 1) << i;
  EXPECT_EQ(pool().nowNum(), 41);
  world.Step();
  EXPECT_FALSE(last);
  // The path stays listed: its next model is made anew and trimmed again on the next return.
  ActorCanvas* again = pool().GetObject(Path(40));
  ASSERT_TRUE(again);
  PoolCtrl::Revert(again);
  // Taking this model out and returning it runs the trimming that empties Path(40).
  PoolCtrl::Revert(pool().GetObject(Path(1)));
  EXPECT_EQ(Waiting(Path(40)), 0);
  EXPECT_EQ(Waiting(Path(1)), 1);
}

}  // namespace
}  // namespace varnos
