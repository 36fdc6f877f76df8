/*
 * Checks Resources::Load against files written to a temporary asset folder: which file a path
 * names for a given type, what is shared between loads, and when an error is logged. A path has no
 * ending; the requested type decides which kinds of file fit. World collects logged errors, so the
 * tests can tell a missing file, which is silent, from a bad path or bad content, which is not.
 */
#include <gtest/gtest.h>

#include "platform/objects/RawAsset.h"
#include "platform/objects/Resources.h"
#include "platform/objects/Template.h"
#include "tests/support/base/AssetFixtures.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace engine {
namespace {

using testing::TempAssets;
using testing::World;

struct LanguageRow {
  int id = 0;
  std::string data;
  void Reflect(Fields& f) { f("id", id)("data", data); }
};
// A plain struct with Reflect is enough to be loaded from JSON; it needs no asset base class.
struct LanguageTable {
  std::vector<LanguageRow> itemList;
  void Reflect(Fields& f) { f("itemList", itemList); }
};

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    assets.Write("Resources/Stage/LaunchStage.template.json", R"({"name": "LaunchStage"})");
    assets.Write("Resources/LocalLanguage/Chinese.json",
                 R"({"itemList": [{"id": 1, "data": "确定"}, {"id": 2, "data": "{0}级"}]})");
    // The length is given because the content holds zero bytes; without it the string would end
    // after "RIFF".
    assets.Write("Resources/Music/click.wav", std::string("RIFF\0\0", 6));
    // Cut off on purpose, so that the file is found but can't be parsed.
    assets.Write("Resources/Curves/Broken.json", R"({"keys": [)");
  }
  TempAssets assets;
  World world;
};

TEST_F(ResourcesTest, LoadsEachKindByPathAndSharesIt) {
  auto stage = Resources::Load<Template>("Stage/LaunchStage");
  ASSERT_TRUE(stage);
  // Same address, so a second load hands out the loaded template and does not read it again.
  EXPECT_EQ(stage.get(), Resources::Load<Template>("Stage/LaunchStage").get());
  GameObject* a = stage->Instantiate();
  GameObject* b = stage->Instantiate();
  EXPECT_NE(a, b);
  EXPECT_EQ(a->name(), "LaunchStage(Clone)");

  auto texts = Resources::Load<LanguageTable>("LocalLanguage/Chinese");
  ASSERT_TRUE(texts);
  ASSERT_EQ(texts->itemList.size(), 2u);
  EXPECT_EQ(texts->itemList[1].data, "{0}级");

  auto click = Resources::Load<RawAsset>("Music/click");
  ASSERT_TRUE(click);
  EXPECT_EQ(click->bytes(), std::string("RIFF\0\0", 6));
  // Any file reads as raw bytes too; a file of another kind does not read as a template.
  EXPECT_TRUE(Resources::Load<RawAsset>("LocalLanguage/Chinese"));
  EXPECT_FALSE(Resources::Load<Template>("LocalLanguage/Chinese"));
  EXPECT_TRUE(world.errors.empty());
}

TEST_F(ResourcesTest, MissingIsNothingAndBadIsLogged) {
  EXPECT_FALSE(Resources::Load<Template>("UIPrefab/NoWindow"));
  EXPECT_FALSE(Resources::Load<RawAsset>("Nowhere/At/All"));
  EXPECT_TRUE(world.errors.empty());

  // The third path would lead back to a file that exists, but it is refused like the others for
  // its "..".
  for (const char* path : {"../secret", "/etc/passwd", "Stage/../Stage/LaunchStage", "a\\b", ""}) {
    SCOPED_TRACE(path);
    // Cleared in each pass, so the count of one belongs to this path alone.
    world.errors.clear();
    EXPECT_FALSE(Resources::Load<RawAsset>(path));
    EXPECT_EQ(world.errors.size(), 1u);
  }
  world.errors.clear();
  EXPECT_FALSE(Resources::Load<LanguageTable>("Curves/Broken"));
  ASSERT_EQ(world.errors.size(), 1u);
  EXPECT_NE(world.errors[0].find("Resources/Curves/Broken"), std::string::npos);
}

// Of several files of one name, the first in name order whose kind the type takes, skipping
// folders; a name with a dot of its own names none of them.
TEST_F(ResourcesTest, ANameFindsTheFirstFileOfAKindTheTypeTakes) {
  assets.Write("Resources/Both/Pair.json", R"({"itemList": [{"id": 7}]})");
  assets.Write("Resources/Both/Pair.scene.json", R"({"objects": [{"name": "InScene"}]})");
  assets.Write("Resources/Both/Pair.template.json", R"({"name": "Paired"})");
  assets.Write("Resources/Both/Pair.txt", "text");
  // Writing a file below it makes Folder.json a folder. It comes first by name but can't be read,
  // so a template load has to go on to Folder.template.json.
  assets.Write("Resources/Both/Folder.json/inside.txt", "x");
  assets.Write("Resources/Both/Folder.template.json", R"({"name": "AfterTheFolder"})");
  assets.Write("Resources/Both/Dot.ted.json", R"({"itemList": []})");

  // Pair.json comes first by name but is not a kind that Template takes; the table takes it, and
  // so does RawAsset, which accepts any file and therefore gets the first one.
  auto pair = Resources::Load<Template>("Both/Pair");
  ASSERT_TRUE(pair);
  EXPECT_TRUE(pair->isScene());  // ".scene.json" comes before ".template.json"
  auto table = Resources::Load<LanguageTable>("Both/Pair");
  ASSERT_TRUE(table);
  ASSERT_EQ(table->itemList.size(), 1u);
  EXPECT_EQ(table->itemList[0].id, 7);
  auto raw = Resources::Load<RawAsset>("Both/Pair");
  ASSERT_TRUE(raw);
  EXPECT_EQ(raw->bytes(), R"({"itemList": [{"id": 7}]})");

  EXPECT_FALSE(Resources::Load<LanguageTable>("Both/Folder"));
  auto after = Resources::Load<Template>("Both/Folder");
  ASSERT_TRUE(after);
  EXPECT_EQ(after->roots()[0].name, "AfterTheFolder");
  EXPECT_FALSE(Resources::Load<LanguageTable>("Both/Dot.ted"));
  EXPECT_FALSE(Resources::Load<RawAsset>("Both/Dot.ted"));
  EXPECT_TRUE(world.errors.empty());
}

TEST_F(ResourcesTest, UnloadUnusedAssetsReleasesOnlyWhatNobodyHolds) {
  auto held = Resources::Load<Template>("Stage/LaunchStage");
  // The shared pointer returned here dies with the statement. That the weak one has not expired
  // afterwards shows that Resources holds the table itself, until UnloadUnusedAssets lets go of
  // it.
  std::weak_ptr<const LanguageTable> dropped =
      Resources::Load<LanguageTable>("LocalLanguage/Chinese");
  ASSERT_FALSE(dropped.expired());
  auto op = Resources::UnloadUnusedAssets();
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(dropped.expired());
  // The local variable held kept the template in use, so it stays loaded at the same address.
  EXPECT_EQ(Resources::Load<Template>("Stage/LaunchStage").get(), held.get());
  EXPECT_TRUE(Resources::Load<LanguageTable>("LocalLanguage/Chinese"));  // read again
}

}  // namespace
}  // namespace engine
