/*
 * Loads scenes by name from temporary asset files and from registered sources, and checks what is
 * left in the world afterwards. A request that cannot succeed is finished at once with an error,
 * while a good one waits until the world is stepped and then replaces the scene. The tests
 * therefore request, step, and then read the root objects. Names are looked up among the built-in
 * files first, then in the sources in the order they were added.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/SceneManager.h"
#include "platform/objects/SceneSource.h"
#include "platform/objects/Template.h"
#include "tests/support/base/AssetFixtures.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace engine {
namespace {

using testing::TempAssets;
using testing::World;

// Keeps the order of the roots, so comparing the result checks their order as well as their names.
std::vector<std::string> RootNames(const Runtime& runtime) {
  std::vector<std::string> names;
  for (GameObject* go : runtime.roots()) names.push_back(go->name());
  return names;
}

class Mover : public Component {
  ENGINE_COMPONENT(Mover, Component)
 public:
  Ref<GameObject> target;
  void Reflect(Fields& f) override {
    Component::Reflect(f);
    f("target", target);
  }
};

class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    assets.Write("Scenes/Empty.scene.json", R"({"objects": []})");
    // Camera refers to Map/Hero, which stands later in the text, so the reference can be filled
    // only once the second root has been built.
    assets.Write("Scenes/Town.scene.json", R"({"objects": [
      {"name": "Camera", "components": [{"type": "Mover", "fields": {"target": {"ref": "Map/Hero"}}}]},
      {"name": "Map", "children": [{"name": "Hero"}]}]})");
    assets.Write("Scenes/Broken.scene.json", "{");
  }
  // Declared before the world, so the files are there before the world is made and are removed
  // after it has ended.
  TempAssets assets;
  World world;
};

TEST_F(SceneManagerTest, BuiltInScenesAreKnownByName) {
  EXPECT_TRUE(SceneManager::IsBuiltInScene("Empty"));
  EXPECT_TRUE(SceneManager::IsBuiltInScene("Town"));
  EXPECT_FALSE(SceneManager::IsBuiltInScene("Dungeon"));
  // A name is not a path: joined to the Scenes folder this one would lead back to the existing
  // Town file, and it must still be refused.
  EXPECT_FALSE(SceneManager::IsBuiltInScene("../Scenes/Town"));
  EXPECT_FALSE(SceneManager::IsBuiltInScene(""));
}

TEST_F(SceneManagerTest, TheSwitchAtTheFrameEndKeepsOnlySurvivingObjects) {
  GameObject* keeper = GameObject::Create("MainGame");
  keeper->DontDestroyOnLoad();
  GameObject::Create("Old", keeper->transform());  // a child survives with its root
  // A Ref turns false when its object is destroyed, so the test can watch the old scene go without
  // holding a dangling pointer.
  Ref<GameObject> old = GameObject::Create("OldScene");

  auto op = SceneManager::LoadSceneAsync("Town");
  EXPECT_FALSE(op->isDone());
  // Progress stops at 0.9 while the load waits for the switch and reaches 1 with the step that
  // completes it.
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_TRUE(old);
  world.Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(op->error(), "");
  EXPECT_FLOAT_EQ(op->progress(), 1.f);
  EXPECT_FALSE(old);
  EXPECT_EQ(RootNames(world.runtime), (std::vector<std::string>{"MainGame", "Camera", "Map"}));
  EXPECT_EQ(keeper->transform()->childCount(), 1);
  // MainGame survived and stays first, so the second root is Camera.
  GameObject* camera = *std::next(world.runtime.roots().begin());
  EXPECT_EQ(camera->GetComponent<Mover>()->target->name(), "Hero");
}

TEST_F(SceneManagerTest, LoadsRequestedTogetherSwitchOnePerFrame) {
  auto town = SceneManager::LoadSceneAsync("Town");
  auto empty = SceneManager::LoadSceneAsync("Empty");
  world.Step();
  EXPECT_TRUE(town->isDone());
  EXPECT_FALSE(empty->isDone());
  // The two roots are Camera and Map from Town. The Empty request waits for the next step and then
  // clears them, since neither was marked to survive.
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
    // A failed load still returns an operation, which carries the error; the test stops here on
    // null because the next lines dereference it.
    ASSERT_TRUE(op);
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(op->error(), "");
    EXPECT_FALSE(world.errors.empty());
  }
  // Two more frames show that no failed request is still queued to replace the world later.
  world.Steps(2);
  EXPECT_EQ(RootNames(world.runtime), std::vector<std::string>{"Stays"});
}

// A scene source as a bundle is one, holding scenes given as text.
class FakeSource : public SceneSource {
 public:
  explicit FakeSource(std::map<std::string, std::string, std::less<>> scenes)
      : scenes_(std::move(scenes)) {}
  std::shared_ptr<const Template> FindScene(std::string_view name) override {
    // Noted before the lookup, so names the source does not know are recorded too.
    asked.emplace_back(name);
    auto it = scenes_.find(name);
    if (it == scenes_.end()) return nullptr;
    return Template::Parse(it->second, it->first, kind);
  }
  AssetKind kind = AssetKind::Scene;
  std::vector<std::string> asked;

 private:
  // The transparent comparison std::less<> lets find take a string_view without building a string
  // first.
  std::map<std::string, std::string, std::less<>> scenes_;
};

TEST_F(SceneManagerTest, RegisteredSourcesAreAskedInOrderWhileTheyLive) {
  auto first = std::make_shared<FakeSource>(std::map<std::string, std::string, std::less<>>{
      {"Cave", R"({"objects": [{"name": "FirstCave"}]})"}});
  auto second = std::make_shared<FakeSource>(std::map<std::string, std::string, std::less<>>{
      {"Cave", R"({"objects": [{"name": "SecondCave"}]})"},
      {"Lake", R"({"objects": [{"name": "Lake"}]})"}});
  SceneManager::AddSource(first);
  SceneManager::AddSource(second);

  auto cave = SceneManager::LoadSceneAsync("Cave");
  EXPECT_EQ(cave->error(), "");
  world.Step();
  EXPECT_EQ(RootNames(world.runtime), std::vector<std::string>{"FirstCave"});
  // The first source had an answer, so the search ended before reaching the second.
  EXPECT_TRUE(second->asked.empty());

  // Built-in scenes come first: no source is asked for them.
  SceneManager::LoadSceneAsync("Empty");
  world.Step();
  EXPECT_EQ(first->asked, std::vector<std::string>{"Cave"});

  SceneManager::RemoveSource(first.get());
  SceneManager::LoadSceneAsync("Cave");
  world.Step();
  EXPECT_EQ(RootNames(world.runtime), std::vector<std::string>{"SecondCave"});
  EXPECT_EQ(first->asked.size(), 1u);

  // A source that is gone is skipped and forgotten.
  second.reset();
  // Registering does not keep a source alive: the reset destroyed the second one, and the first
  // was removed above, so nobody is left who knows Lake.
  EXPECT_NE(SceneManager::LoadSceneAsync("Lake")->error(), "");
  SceneManager::RemoveSource(first.get());
}

TEST_F(SceneManagerTest, ASourceAnsweringWithATemplateThatIsNoSceneFindsNothing) {
  auto source = std::make_shared<FakeSource>(
      std::map<std::string, std::string, std::less<>>{{"Cave", R"({"name": "Cave"})"}});
  // The text describes a single object, so it parses well as a template; the load has to fail on
  // the kind of the result, not on a parse error.
  source->kind = AssetKind::Template;
  SceneManager::AddSource(source);
  auto op = SceneManager::LoadSceneAsync("Cave");
  EXPECT_TRUE(op->isDone());
  EXPECT_NE(op->error(), "");
  EXPECT_EQ(source->asked, std::vector<std::string>{"Cave"});
  SceneManager::RemoveSource(source.get());
}

}  // namespace
}  // namespace engine
