/*
 * Checks how scenes packed in a bundle reach the scene manager. Opening a bundle is enough to make
 * its scenes loadable by name, with no separate registration, and unloading or releasing it takes
 * them away again. No scene files are written to the asset folder, so a successful load must have
 * come from the bundle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/io/Bundle.h"
#include "platform/io/BundleWriter.h"
#include "platform/objects/SceneManager.h"
#include "tests/support/base/AssetFixtures.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace engine {
namespace {

using testing::TempAssets;
using testing::World;

// Root names in the runtime's order; children are left out.
std::vector<std::string> RootNames(const Runtime& runtime) {
  std::vector<std::string> names;
  for (GameObject* go : runtime.roots()) names.push_back(go->name());
  return names;
}

// Scenes held by bundles: a bundle is a scene source of the scene manager while it is loaded.
class SceneManagerTest : public ::testing::Test {
 protected:
  TempAssets assets;
  World world;
};

TEST_F(SceneManagerTest, ScenesOfALoadedBundleLoadWhileItStaysLoaded) {
  BundleWriter w;
  w.Add("Dungeon.scene.json", R"({"objects": [{"name": "Cave"}]})");
  auto bundle = Bundle::OpenBytes(*w.Write(), "Scene/Dungeon.bundle");
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->sceneNames(), std::vector<std::string>{"Dungeon"});
  EXPECT_FALSE(SceneManager::IsBuiltInScene("Dungeon"));

  // Waited for from a routine, as a stage does.
  bool loaded = false;
  // Captures by reference, and the coroutine reads them through this lambda object, so both must
  // stay alive until the routine has finished.
  auto wait = [&]() -> Routine {
    auto op = SceneManager::LoadSceneAsync("Dungeon");
    co_await op;
    loaded = op->error().empty();
  };
  world.runtime.StartRoutine(wait());
  // Leaves frames for the scene switch and for the routine to resume after it and set the flag.
  world.Steps(3);
  EXPECT_TRUE(loaded);
  EXPECT_EQ(RootNames(world.runtime), std::vector<std::string>{"Cave"});

  bundle->Unload();
  world.errors.clear();
  EXPECT_NE(SceneManager::LoadSceneAsync("Dungeon")->error(), "");
}

TEST_F(SceneManagerTest, ABundleSceneIsFoundUnderItsBareNameAndTheFirstEntryWins) {
  BundleWriter w;
  // Shares the stem "Dungeon" but is a template, so the scene lookup must pass over it.
  w.Add("Maps/Dungeon.template.json", R"({"name": "NotAScene"})");
  w.Add("Maps/Dungeon.scene.json", R"({"objects": [{"name": "Deep"}]})");
  // A second scene with the same bare name in another folder; Maps/ comes before Other/, so "Deep"
  // is expected.
  w.Add("Other/Dungeon.scene.json", R"({"objects": [{"name": "Shallow"}]})");
  auto bundle = Bundle::OpenBytes(*w.Write(), "Scene/Maps.bundle");
  ASSERT_TRUE(bundle);
  auto op = SceneManager::LoadSceneAsync("Dungeon");
  // The error is already known before the step; the step is what swaps the objects.
  EXPECT_EQ(op->error(), "");
  world.Step();
  EXPECT_EQ(RootNames(world.runtime), std::vector<std::string>{"Deep"});
}

TEST_F(SceneManagerTest, AReleasedBundleNoLongerServesItsScenes) {
  BundleWriter w;
  w.Add("Dungeon.scene.json", R"({"objects": [{"name": "Cave"}]})");
  auto bundle = Bundle::OpenBytes(*w.Write(), "Scene/Dungeon.bundle");
  ASSERT_TRUE(bundle);
  // Drops the test's handle without calling Unload. The scene manager must not keep the bundle
  // alive by itself.
  bundle.reset();
  EXPECT_NE(SceneManager::LoadSceneAsync("Dungeon")->error(), "");
}

}  // namespace
}  // namespace engine
