/*
 * Writes small asset templates to a temporary folder, instantiates them, and checks how PreLoadObj
 * stores assets under their own names and registers itself under its object's name. The two holder
 * templates share one root name, so their copies compete for a single registry entry. Destruction
 * is checked after a world step, because it takes effect there and not at the call.
 */
#include "data/assets/PreLoadObj.h"

#include <gtest/gtest.h>

#include "platform/objects/Resources.h"
#include "tests/support/base/AssetFixtures.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos {
namespace {

// A copy of a template is named after its root plus "(Clone)" when it wakes.
constexpr const char* kName = "Effects(Clone)";

class PreLoadObjTest : public ::testing::Test {
 protected:
  PreLoadObjTest() {
    assets.Write("Resources/Prefabs/Fire.template.json", R"({"name": "FireEffect"})");
    assets.Write("Resources/Prefabs/Ice.template.json", R"({"name": "IceEffect"})");
    // Has the same name as Ice; the layer, 3, is what shows which of the two was kept.
    assets.Write("Resources/Prefabs/Ice2.template.json", R"({"name": "IceEffect", "layer": 3})");
    assets.Write("Resources/Holders/Effects.template.json", R"({"name": "Effects",
      "components": [{"type": "PreLoadObj",
        "fields": {"loadObj": ["Prefabs/Fire", "Prefabs/Ice", "Prefabs/Ice2"]}}]})");
    assets.Write("Resources/Holders/Other.template.json", R"({"name": "Effects",
      "components": [{"type": "PreLoadObj", "fields": {"loadObj": ["Prefabs/Fire"]}}]})");
  }

  PreLoadObj* Make(const char* path) {
    auto holder = engine::Resources::Load<engine::Template>(path);
    return holder->Instantiate()->GetComponent<PreLoadObj>();
  }

  engine::testing::TempAssets assets;
  engine::testing::World world;
};

TEST_F(PreLoadObjTest, HoldsItsAssetsByNameAndRegistersByObjectName) {
  PreLoadObj* holder = Make("Holders/Effects");
  ASSERT_TRUE(holder);
  // The list is emptied by the time the copy has woken, so the assets are reachable through Load
  // and no longer through the field.
  EXPECT_TRUE(holder->loadObj.empty());
  EXPECT_EQ(PreLoadObj::GetPreLoadObj(kName), holder);
  // The registry lookup is case-sensitive.
  EXPECT_EQ(PreLoadObj::GetPreLoadObj("effects(clone)"), nullptr);
  ASSERT_TRUE(holder->Load("FireEffect"));
  EXPECT_EQ(holder->Load("FireEffect"), engine::Resources::Load<engine::Template>("Prefabs/Fire"));
  // Of two assets with one name the later stays.
  EXPECT_EQ(holder->Load("IceEffect")->roots().front().layer, 3);
  // The lookup key is the name inside the template, FireEffect, not the last part of its path.
  EXPECT_EQ(holder->Load("Fire"), nullptr);
  EXPECT_TRUE(world.errors.empty());
}

TEST_F(PreLoadObjTest, ALaterHolderTakesOverAndDestroyForgetsIt) {
  PreLoadObj* first = Make("Holders/Effects");
  PreLoadObj* second = Make("Holders/Other");
  EXPECT_EQ(PreLoadObj::GetPreLoadObj(kName), second);
  // The replaced holder going does not take the entry with it.
  engine::Object::Destroy(first->gameObject());
  world.Step();
  EXPECT_EQ(PreLoadObj::GetPreLoadObj(kName), second);

  // Taken before the call, so the reference can show that the object itself is gone after the
  // step, not just its registry entry.
  engine::Ref<engine::GameObject> object(second->gameObject());
  PreLoadObj::Destroy(kName);
  EXPECT_EQ(PreLoadObj::GetPreLoadObj(kName), nullptr);
  world.Step();
  EXPECT_FALSE(object);
  PreLoadObj::Destroy(kName);  // nothing registered: nothing happens
  PreLoadObj::Destroy("Nobody");
}

}  // namespace
}  // namespace varnos
