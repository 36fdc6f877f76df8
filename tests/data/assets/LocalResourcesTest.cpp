/*
 * Checks what the loader reads without the downloader: window templates, sounds and atlases from a
 * local Resources folder, and assets of a bundle that is already open. It also checks the records
 * that carry asset names on objects, above all the font record, which sets its label's font and
 * then removes itself. Each test writes its files into a temporary asset folder first and then
 * asks by name. Some answers come within the call and others need a world step, and the checks
 * before and after Step tell the two apart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "data/assets/AtlasRecord.h"
#include "data/assets/FontRecord.h"
#include "data/assets/LoaderManager.h"
#include "data/assets/TextureRecord.h"
#include "platform/audio/AudioClip.h"
#include "platform/io/BundleWriter.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Template.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/WidgetAtlas.h"
#include "tests/support/base/AssetFixtures.h"
#include "tests/support/base/WavFixture.h"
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

  // Declared before the world, so the folder is there when the world is built and goes only after
  // the world is gone.
  engine::testing::TempAssets assets;
  engine::testing::World world;
  LoaderManager* loader = nullptr;
};

TEST_F(LocalResourcesTest, UIPrefabsAreSharedTemplatesOrNewCopies) {
  auto a = LoaderManager::GetUIPrefab("BagWindow");
  ASSERT_TRUE(a);
  // The same pointer on a second request: the template is shared, while each instantiation below
  // makes an object of its own.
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
  // The path would lead back to the existing BagWindow file, yet it is refused for its form. The
  // two requests for "Missing" log nothing, so this is the only error counted.
  EXPECT_FALSE(LoaderManager::GetUIPrefab("../UIPrefab/BagWindow"));
  EXPECT_EQ(world.errors.size(), 1u);  // the unsafe path is logged
}

TEST_F(LocalResourcesTest, AssetsOfABundleLoadAFrameLater) {
  engine::BundleWriter writer;
  writer.Add("Note.txt", "hello");
  auto bundle = engine::Bundle::OpenBytes(writer.Write().value(), "notes.bundle");
  int calls = 0;
  std::shared_ptr<const engine::RawAsset> got;
  // The asset is found by its name without the extension: "Note" finds Note.txt.
  loader->AssetBundleLoadAsync<engine::RawAsset>(
      bundle, "Note", [&](std::shared_ptr<const engine::RawAsset> a) { ++calls, got = a; });
  // A missing asset must be answered too, with null. It adds 1 and an asset would add 10, so the
  // total of 2 below means one call from each request.
  loader->AssetBundleLoadAsync<engine::RawAsset>(
      bundle, "Missing", [&](std::shared_ptr<const engine::RawAsset> a) { calls += a ? 10 : 1; });
  EXPECT_EQ(calls, 0);
  world.Step();
  EXPECT_EQ(calls, 2);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->text(), "hello");
}

TEST_F(LocalResourcesTest, SoundsAndAtlasesComeByNameFromTheirFolders) {
  assets.Write("Resources/Music/click.wav", engine::testing::Wav(100, 22050, 1));
  assets.Write("Resources/UIAtlas/Common.json", R"({"textureWidth": 8, "textureHeight": 8,
    "sprites": [{"name": "dot", "width": 4, "height": 4}]})");
  // Both loaders have the same signature, so one table of function pointers covers each of them
  // with a clip that exists and one that does not.
  struct Case {
    void (*load)(std::string_view, const LoaderManager::AudioClipCallback&);
    const char* name;
    bool found;
  };
  for (const Case& c : {Case{&LoaderManager::LoadSoundEffect, "click", true},
                        Case{&LoaderManager::LoadBGM, "click", true},
                        Case{&LoaderManager::LoadSoundEffect, "missing", false},
                        Case{&LoaderManager::LoadBGM, "missing", false}}) {
    SCOPED_TRACE(c.name);
    int calls = 0;
    std::shared_ptr<const engine::AudioClip> clip;
    c.load(c.name, [&](std::shared_ptr<const engine::AudioClip> got) { ++calls, clip = got; });
    // A missing clip is still answered, with nothing.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(clip != nullptr, c.found);
  }
  // A null callback has to be accepted; the clip exists, so this takes the path that has something
  // to deliver.
  LoaderManager::LoadSoundEffect("click", nullptr);

  std::shared_ptr<const engine::WidgetAtlas> atlas;
  int calls = 0;
  LoaderManager::GetUIAtlas("Common", [&](auto a) { ++calls, atlas = a; });
  ASSERT_TRUE(atlas);
  EXPECT_NE(atlas->GetSprite("dot"), nullptr);
  // A missing atlas is not answered at all.
  LoaderManager::GetUIAtlas("Missing", [&](auto) { ++calls; });
  // Still 1, from the atlas that was found.
  EXPECT_EQ(calls, 1);
  // The missing clips and the missing atlas count as ordinary answers and leave no error.
  EXPECT_TRUE(world.errors.empty());
}

// A label object with a font record, made from a template as authors place them.
engine::TextLabel* LabelWithRecord(const std::string& fontName) {
  // The font name is pasted into the JSON as it is, so it must not contain quotes or backslashes.
  auto t = engine::Template::Parse(R"({"name": "Label", "components": [{"type": "TextLabel"},
    {"type": "FontRecord", "fields": {"mFontName": ")" +
                                       fontName + R"("}}]})",
                                   "test");
  // Null if the template does not parse, cannot be instantiated or has no label, so a caller can
  // assert on the result.
  engine::GameObject* go = t ? t->Instantiate() : nullptr;
  return go ? go->GetComponent<engine::TextLabel>() : nullptr;
}

TEST_F(LocalResourcesTest, AFontRecordGivesItsLabelTheFontOrTheSharedFallback) {
  namespace fs = std::filesystem;
  fs::path font = fs::path(VARNOS_ASSETS_DIR) / "Resources" / "Font" / "wqy-microhei.ttc";
  ASSERT_TRUE(fs::exists(font));
  // copy_file does not create missing folders, so the target folder has to be made first.
  fs::create_directories(assets.assets() / "Resources" / "Font");
  fs::copy_file(font, assets.assets() / "Resources" / "Font" / "ui.ttc");
  // The fallback's template: a label in the real font.
  assets.Write("Resources/Font/Arial.template.json", R"({"name": "Arial", "components": [
    {"type": "TextLabel", "fields": {"font": "Font/ui"}}]})");

  engine::TextLabel* own = LabelWithRecord("ui");
  ASSERT_NE(own, nullptr);
  ASSERT_NE(own->font(), nullptr);
  // The record is looked for only after a frame has passed, while the label's font is already set
  // when the template has been instantiated.
  world.Step();
  EXPECT_EQ(own->gameObject()->GetComponent<FontRecord>(), nullptr);  // it removed itself

  // The fallback is held in static state and is null until a record first needs it, so this check
  // requires that nothing earlier in the process has loaded it.
  EXPECT_EQ(FontRecord::arialFont(), nullptr);
  // There is no font file called Arial here. The record finds Arial.template.json instead and
  // takes the font of the label in it, Font/ui.
  engine::TextLabel* fallback = LabelWithRecord("Arial");
  ASSERT_NE(fallback->font(), nullptr);
  EXPECT_EQ(FontRecord::arialFont(), fallback->sharedFont());
  // A later missing font has no template of its own: it takes the fallback already held.
  engine::TextLabel* later = LabelWithRecord("Nothing");
  EXPECT_EQ(later->sharedFont(), fallback->sharedFont());
  world.Step();
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(world.errors.empty()) << world.errors.front();
}

}  // namespace
}  // namespace varnos
