#include <gtest/gtest.h>

#include "data/assets/AtlasRecord.h"
#include "data/assets/LoaderManager.h"
#include "data/assets/TextureRecord.h"
#include "platform/io/BundleWriter.h"
#include "platform/objects/GameObject.h"
#include "tests/support/base/AssetFixtures.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos {
namespace {

class LocalResourcesTest : public ::testing::Test {
 protected:
  LocalResourcesTest() {
    assets.Write("Resources/UIPrefab/BagWindow.template.json", R"({"name": "BagWindow",
      "components": [{"type": "AtlasRecord", "fields": {"mAtlasName": "Common",
                                                        "mControlType": "Sprite"}},
                     {"type": "TextureRecord", "fields": {"mTextureName": "bg"}}]})");
    loader = engine::GameObject::Create("root")->AddComponent<LoaderManager>();
  }

  engine::testing::TempAssets assets;
  engine::testing::World world;
  LoaderManager* loader = nullptr;
};

TEST_F(LocalResourcesTest, UIPrefabsAreSharedTemplatesOrNewCopies) {
  auto a = LoaderManager::GetUIPrefab("BagWindow");
  ASSERT_TRUE(a);
  EXPECT_EQ(a, LoaderManager::GetUIPrefab("BagWindow"));
  engine::GameObject* one = LoaderManager::InstantiateUIPrefab("BagWindow");
  engine::GameObject* two = LoaderManager::InstantiateUIPrefab("BagWindow");
  ASSERT_TRUE(one && two);
  EXPECT_NE(one, two);
  // The name records come with the copy as authored.
  ASSERT_TRUE(one->GetComponent<AtlasRecord>());
  EXPECT_EQ(one->GetComponent<AtlasRecord>()->mAtlasName, "Common");
  EXPECT_EQ(one->GetComponent<AtlasRecord>()->mControlType, "Sprite");
  EXPECT_EQ(one->GetComponent<TextureRecord>()->mTextureName, "bg");
  EXPECT_FALSE(LoaderManager::GetUIPrefab("Missing"));
  EXPECT_FALSE(LoaderManager::InstantiateUIPrefab("Missing"));
  EXPECT_FALSE(LoaderManager::GetUIPrefab("../UIPrefab/BagWindow"));
  EXPECT_EQ(world.errors.size(), 1u);  // the unsafe path is logged
}

TEST_F(LocalResourcesTest, AssetsOfABundleLoadAFrameLater) {
  engine::BundleWriter writer;
  writer.Add("Note.txt", "hello");
  auto bundle = engine::Bundle::OpenBytes(writer.Write().value(), "notes.bundle");
  int calls = 0;
  std::shared_ptr<const engine::RawAsset> got;
  loader->AssetBundleLoadAsync<engine::RawAsset>(
      bundle, "Note", [&](std::shared_ptr<const engine::RawAsset> a) { ++calls, got = a; });
  loader->AssetBundleLoadAsync<engine::RawAsset>(
      bundle, "Missing", [&](std::shared_ptr<const engine::RawAsset> a) { calls += a ? 10 : 1; });
  EXPECT_EQ(calls, 0);
  world.Step();
  EXPECT_EQ(calls, 2);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->text(), "hello");
}

}  // namespace
}  // namespace varnos
