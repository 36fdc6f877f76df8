/*
 * Loads the generated sample sprites, animations and sounds through the engine and holds them
 * against the lists in SampleContent that describe them. PackedSamples points the engine at the
 * built assets for as long as a test runs, and its World collects errors that the tests expect to
 * be empty at the end. The last test needs neither: it generates the samples twice into temporary
 * folders and compares the files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/base/Application.h"
#include "platform/base/File.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Resources.h"
#include "platform/render/Texture2D.h"
#include "platform/sprite/Sprite.h"
#include "platform/sprite/SpriteAnimator.h"
#include "render/sprite/GameSpriteDefinition.h"
#include "tests/support/base/StorageFixtures.h"
#include "tests/support/objects/EngineTestSupport.h"
#include "tools/samplegen/SampleContent.h"

namespace varnos::tools {
namespace {

using engine::SpriteCollectionData;

// The samples as the build packed them: the executable and every test see these.
class PackedSamples : public ::testing::Test {
 protected:
  // The path is a global setting, so the destructor clears it again for the tests that follow.
  PackedSamples() { engine::Application::SetPackagedAssetsPath(VARNOS_ASSETS_DIR); }
  ~PackedSamples() override { engine::Application::SetPackagedAssetsPath({}); }
  // As a member it is built before the constructor's body sets the path and destroyed after the
  // destructor's body clears it.
  engine::testing::World w;
};

TEST_F(PackedSamples, CollectionsLoadWithTheirAtlasesAndBuildSprites) {
  for (const auto& spec : SampleContent::Collections()) {
    auto c = SpriteCollectionData::Find(spec.name);
    ASSERT_NE(c, nullptr) << spec.name;
    // Ids index spec.sprites in the loop below, so a different count has to stop the test before
    // it reads past the end.
    ASSERT_EQ(c->Count(), static_cast<int>(spec.sprites.size())) << spec.name;
    auto material = c->GetMaterial(0);
    ASSERT_NE(material, nullptr) << spec.name;
    auto atlas = std::dynamic_pointer_cast<const engine::Texture2D>(material->mainTexture());
    ASSERT_NE(atlas, nullptr) << spec.name;
    auto* sprite = engine::GameObject::Create(spec.name)->AddComponent<engine::Sprite>();
    for (int id = 0; id < c->Count(); ++id) {
      const auto& s = spec.sprites[static_cast<std::size_t>(id)];
      // A sprite's id is its position in the spec's list.
      EXPECT_EQ(c->GetSpriteIdByName(s.name), id);
      ASSERT_TRUE(c->IsValidSpriteId(id)) << s.name;
      sprite->SetSprite(c, id);
      EXPECT_EQ(sprite->mesh()->vertexCount(), 4) << s.name;
      // The game's field beside the toolkit's: what has a collider blocks the way.
      EXPECT_EQ(varnos::GameSpriteDefinition::Of(*c->Definition(id)).canWalkable, !s.collider)
          << s.name;
      // The cell is drawn and its name is written in dark dots on the light band at its foot.
      const auto& uv = c->Definition(id)->uvs;
      // Adding 0.5 rounds to the nearest pixel: a corner at pixel 64 may come back from the
      // division as 63.9999, which a plain cast would cut to 63.
      int x0 = static_cast<int>(uv[0].x * static_cast<float>(atlas->width()) + 0.5f);
      int y0 = static_cast<int>(uv[0].y * static_cast<float>(atlas->height()) + 0.5f);
      if (s.joined) {
        // A 4 x 4 grid of corner shapes: key 0 is clear, key 15 solid, key 1 its lower-left.
        const auto& game = varnos::GameSpriteDefinition::Of(*c->Definition(id));
        EXPECT_TRUE(game.metafile) << s.name;
        EXPECT_EQ(game.uv0, uv[0]);
        EXPECT_EQ(game.uv1, uv[3]);
        const int q = SampleContent::kCell / 4;
        // Reads the alpha at the middle of one quarter of a key's sub-image, which is q pixels
        // wide. key / 4 is the column and key % 4 the row from the top, while y counts from the
        // bottom: key 6 is column 1, row 2, so its sub-image starts at (q, q). qx and qy pick the
        // quarter, 0 being left or lower.
        auto alphaAt = [&](int key, int qx, int qy) {
          // Sub-image of the key from the bottom, then a point in one of its quarters.
          int sx = x0 + key / 4 * q + qx * q / 2 + q / 4;
          int sy = y0 + (3 - key % 4) * q + qy * q / 2 + q / 4;
          return atlas->GetPixel(sx, sy).a;
        };
        for (int qx = 0; qx < 2; ++qx)
          for (int qy = 0; qy < 2; ++qy) {
            EXPECT_EQ(alphaAt(0, qx, qy), 0);
            EXPECT_EQ(alphaAt(15, qx, qy), 255);
            EXPECT_EQ(alphaAt(1, qx, qy), qx == 0 && qy == 0 ? 255 : 0);
          }
        // Joined sprites have no name band, so the count of dots below does not apply to them.
        continue;
      }
      // Within the lowest 8 rows, dark counts solid black dots of the name and band the light
      // pixels with alpha 200. opaque counts anything not fully clear in the whole cell.
      int dark = 0, band = 0, opaque = 0;
      for (int y = 0; y < SampleContent::kCell; ++y)
        for (int x = 0; x < SampleContent::kCell; ++x) {
          engine::Color32 p = atlas->GetPixel(x0 + x, y0 + y);
          if (p.a > 0) ++opaque;
          if (y < 8 && p.a == 255 && p.r == 0 && p.g == 0 && p.b == 0) ++dark;
          if (y < 8 && p.r == 255 && p.a == 200) ++band;
        }
      EXPECT_GT(dark, 10) << s.name;
      EXPECT_GT(band, 0) << s.name;
      // The 8 rows of the band can give at most kCell * 8 pixels, so passing this needs more than
      // 100 painted pixels above it.
      EXPECT_GT(opaque, SampleContent::kCell * 8 + 100) << s.name;
    }
  }
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(w.errors.empty()) << w.errors.front();
}

TEST_F(PackedSamples, ClipLibrariesPlayOverTheCollections) {
  for (const auto& spec : SampleContent::Libraries()) {
    auto library = engine::SpriteAnimation::Find(spec.name);
    ASSERT_NE(library, nullptr) << spec.name;
    ASSERT_EQ(library->clips.size(), spec.clips.size());
    auto* go = engine::GameObject::Create(spec.name);
    go->AddComponent<engine::Sprite>();
    auto* animator = go->AddComponent<engine::SpriteAnimator>();
    animator->SetLibrary(library);
    for (const auto& clip : library->clips) {
      ASSERT_FALSE(clip.empty()) << clip.name;
      for (const auto& frame : clip.frames) {
        // Frames name their collection by text, so a renamed collection or one with fewer sprites
        // breaks the clip here and not when the library loads.
        auto c = SpriteCollectionData::Find(frame.collection);
        ASSERT_NE(c, nullptr) << clip.name;
        EXPECT_TRUE(c->IsValidSpriteId(frame.spriteId)) << clip.name;
      }
      animator->Play(clip.name);
      // After ten steps of 0.1 the clip must still be playing, so one that ends by itself within
      // that time fails.
      w.Steps(10, 0.1);
      EXPECT_TRUE(animator->Playing()) << clip.name;
    }
  }
  EXPECT_TRUE(w.errors.empty()) << w.errors.front();
}

TEST_F(PackedSamples, SoundsLoadAsShortClipsAndMusicLoops) {
  for (const auto& name : SampleContent::Sounds()) {
    auto clip = engine::Resources::Load<engine::AudioClip>("Music/" + name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_GT(clip->length(), 0.02f) << name;
    // The name's prefix decides the length: music lasts 2 seconds give or take 0.01, other sounds
    // stay under half a second.
    if (name.starts_with("bgm_"))
      EXPECT_NEAR(clip->length(), 2.0f, 0.01f) << name;
    else
      EXPECT_LT(clip->length(), 0.5f) << name;
  }
  EXPECT_TRUE(w.errors.empty()) << w.errors.front();
}

TEST(SampleContent, TheSameBytesComeOutOnEveryRun) {
  engine::testing::TempFolder a, b;
  ASSERT_TRUE(SampleContent().Write(a.path()));
  ASSERT_TRUE(SampleContent().Write(b.path()));
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(a.path())) {
    if (!entry.is_regular_file()) continue;
    ++files;
    auto rel = std::filesystem::relative(entry.path(), a.path());
    // ReadAll gives an optional, so a file missing from the second folder compares unequal to the
    // bytes of the first.
    EXPECT_EQ(engine::File::ReadAll(entry.path()), engine::File::ReadAll(b.path() / rel)) << rel;
  }
  // Without this, a run that wrote no files would pass, since the loop would have nothing to
  // compare.
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace varnos::tools
