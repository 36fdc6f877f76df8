/*
 * Runs scene loading against scene files in a temporary asset folder and a world that the tests
 * advance frame by frame. A load request returns an operation at once; a valid scene replaces the
 * old one during a later step, while a bad name or file finishes the operation immediately with an
 * error. Scenes can also come from a bundle, for as long as that bundle is loaded.
 */
#include <gtest/gtest.h>

#include "AssetFixtures.h"
#include "EngineTestSupport.h"
#include "platform/engine/Bundle.h"
#include "platform/engine/BundleWriter.h"
#include "platform/engine/SceneManager.h"

namespace engine {
namespace {

using testing::TempAssets;
using testing::World;

// Lists root objects in the runtime's order, so comparisons also check the order; children do not
// appear.
std::vector<std::string> RootNames(const Runtime& runtime) {
  std::vector<std::string> names;
  for (GameObject* go : runtime.roots()) names.push_back(go->name());
  return names;
}

// A component with one object reference, used to see whether a scene file's references end up at
// the right object.
class Mover : public Component {
  ENGINE_COMPONENT(Mover, Component)
 public:
  Ref<GameObject> target;
  void Reflect(Fields& f) override {
    Component::Reflect(f);
    // This name is the key used under "fields" in the scene file.
    f("target", target);
  }
};

class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    assets.Write("Scenes/Empty.scene.json", R"({"objects": []})");
    // Camera refers to Map/Hero, which comes later in the file, so the reference can be resolved
    // only once the later objects exist.
    assets.Write("Scenes/Town.scene.json", R"({"objects": [
      {"name": "Camera", "components": [{"type": "Mover", "fields": {"target": {"ref": "Map/Hero"}}}]},
      {"name": "Map", "children": [{"name": "Hero"}]}]})");
    assets.Write("Scenes/Broken.scene.json", "{");
  }
  TempAssets assets;
  World world;
};

TEST_F(SceneManagerTest, BuiltInScenesAreKnownByName) {
  EXPECT_TRUE(SceneManager::IsBuiltInScene("Empty"));
  EXPECT_TRUE(SceneManager::IsBuiltInScene("Town"));
  EXPECT_FALSE(SceneManager::IsBuiltInScene("Dungeon"));
  // Joined to the scene folder, this path would lead back to the existing Town file, so a plain
  // file check would accept it.
  EXPECT_FALSE(SceneManager::IsBuiltInScene("../Scenes/Town"));
  EXPECT_FALSE(SceneManager::IsBuiltInScene(""));
}

TEST_F(SceneManagerTest, TheSwitchAtTheFrameEndKeepsOnlySurvivingObjects) {
  GameObject* keeper = GameObject::Create("MainGame");
  keeper->DontDestroyOnLoad();
  GameObject::Create("Old", keeper->transform());  // a child survives with its root
  // The Ref turns false once its object is destroyed, which makes it a safe probe after the
  // switch.
  Ref<GameObject> old = GameObject::Create("OldScene");

  auto op = SceneManager::LoadSceneAsync("Town");
  EXPECT_FALSE(op->isDone());
  // Progress waits at 0.9 until the switch; the old scene is still whole at this point.
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_TRUE(old);
  world.Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(op->error(), "");
  EXPECT_FLOAT_EQ(op->progress(), 1.f);
  EXPECT_FALSE(old);
  // Survivors come first, then the new roots in file order.
  EXPECT_EQ(RootNames(world.runtime), (std::vector<std::string>{"MainGame", "Camera", "Map"}));
  EXPECT_EQ(keeper->transform()->childCount(), 1);
  GameObject* camera = *std::next(world.runtime.roots().begin());
  EXPECT_EQ(camera->GetComponent<Mover>()->target->name(), "Hero");
}

TEST_F(SceneManagerTest, LoadsRequestedTogetherSwitchOnePerFrame) {
  auto town = SceneManager::LoadSceneAsync("Town");
  auto empty = SceneManager::LoadSceneAsync("Empty");
  world.Step();
  EXPECT_TRUE(town->isDone());
  EXPECT_FALSE(empty->isDone());
  // Camera and Map; Hero is a child. The second step then swaps in the empty scene and removes
  // both.
  EXPECT_EQ(world.runtime.roots().size(), 2u);
  world.Step();
  EXPECT_TRUE(empty->isDone());
  EXPECT_TRUE(world.runtime.roots().empty());
  EXPECT_TRUE(world.errors.empty());
}

TEST_F(SceneManagerTest, UnknownOrBrokenScenesFailAtOnceAndLeaveTheWorld) {
  GameObject::Create("Stays");
  for (const char* name : {"Dungeon", "Broken", "../Town", "Town.scene"}) {
    SCOPED_TRACE(name);
    world.errors.clear();
    auto op = SceneManager::LoadSceneAsync(name);
    // A failed load still returns an operation, so callers can read its error without a null
    // check.
    ASSERT_TRUE(op);
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(op->error(), "");
    EXPECT_FALSE(world.errors.empty());
  }
  // Two more frames show that none of the failed requests switches the scene later.
  world.Steps(2);
  EXPECT_EQ(RootNames(world.runtime), std::vector<std::string>{"Stays"});
}

TEST_F(SceneManagerTest, ScenesOfALoadedBundleLoadWhileItStaysLoaded) {
  BundleWriter w;
  w.Add("Dungeon.scene.json", R"({"objects": [{"name": "Cave"}]})");
  auto bundle = Bundle::OpenBytes(*w.Write(), "Scene/Dungeon.bundle");
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->sceneNames(), std::vector<std::string>{"Dungeon"});
  // Loadable through the bundle, yet not built in: the two questions are separate.
  EXPECT_FALSE(SceneManager::IsBuiltInScene("Dungeon"));

  // Waited for from a routine, as a stage does.
  bool loaded = false;
  // The coroutine reaches its captures through this lambda object, so the lambda is a named local
  // that outlives the steps below.
  auto wait = [&]() -> Routine {
    auto op = SceneManager::LoadSceneAsync("Dungeon");
    co_await op;
    loaded = op->error().empty();
  };
  world.runtime.StartRoutine(wait());
  world.Steps(3);
  EXPECT_TRUE(loaded);
  EXPECT_EQ(RootNames(world.runtime), std::vector<std::string>{"Cave"});

  bundle->Unload();
  world.errors.clear();
  EXPECT_NE(SceneManager::LoadSceneAsync("Dungeon")->error(), "");
}

}  // namespace
}  // namespace engine
