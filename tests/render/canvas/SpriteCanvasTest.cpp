/*
 * Drives SpriteCanvas and SpriteAnimCanvas against a small sprite grid and a two-clip animation,
 * both written into temporary assets by the fixture. A test changes the canvas and reads the
 * effect back from the sprite, transform, renderer or animator on the same object. Clips advance
 * by stepping the fixture's world, so the frames reached depend on the step counts. Two tests
 * leave out the sprite or the animator and pin the fallback values.
 */
#include <gtest/gtest.h>

#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/sprite/SpriteAnimation.h"
#include "platform/sprite/SpriteAnimator.h"
#include "render/canvas/SpriteAnimCanvas.h"
#include "render/canvas/SpriteCanvas.h"
#include "tests/render/sprite/SpriteTestSupport.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos {
namespace {

class SpriteCanvasWorld : public ::testing::Test {
 protected:
  // The grid file has to exist before Find looks it up. Chest is written here too but looked up
  // later, in AnimCanvas.
  void SetUp() override {
    testing::WriteGridCollection(assets);
    grid = engine::SpriteCollectionData::Find("Grid");
    std::string eight;
    // Frame i shows sprite i % 6, so the frames run 0, 1, 2, 3, 4, 5, 0, 1. The comma before each
    // entry but the first keeps the JSON valid.
    for (int i = 0; i < 8; ++i)
      eight += std::string(i ? "," : "") + R"({"spriteId": )" + std::to_string(i % 6) + "}";
    assets.Write("Resources/SpriteAnimation/Chest.json",
                 R"({"clips": [{"name": "open", "fps": 4, "wrapMode": "Once", "frames": [)" +
                     eight + R"(]}, {"name": "shut", "fps": 4, "frames": [{"spriteId": 2}]}]})");
  }
  SpriteCanvas* Canvas() {
    auto* go = engine::GameObject::Create("canvas");
    go->AddComponent<SceneSprite>();
    auto* c = go->AddComponent<SpriteCanvas>();
    c->SetCollectionData(grid);
    return c;
  }
  SpriteAnimCanvas* AnimCanvas() {
    auto* go = engine::GameObject::Create("anim");
    go->AddComponent<SceneSprite>();
    go->AddComponent<engine::SpriteAnimator>();
    auto* c = go->AddComponent<SpriteAnimCanvas>();
    c->SetCollectionData(grid);
    c->SetLibrary(engine::SpriteAnimation::Find("Chest"));
    return c;
  }

  engine::testing::TempAssets assets;
  engine::testing::World w;
  std::shared_ptr<const engine::SpriteCollectionData> grid;
};

// A raw value holds the sprite id in its low bits, with flags above: 0x1000000 flips X, 0x2000000
// flips Y, 0x4000000 rotates. So 0x7000000 | 5 is sprite 5 with all three. -1 has those bits set
// as well, yet must give sprite 0 with no flags.
TEST_F(SpriteCanvasWorld, RawTileValues) {
  struct Case {
    std::int32_t raw;
    int id;
    bool flipX, flipY, rotated;
  };
  const Case cases[] = {
      {0x1000000 | 0x4000000 | 3, 3, true, false, true},
      {3, 3, false, false, false},
      {0x2000000 | 2, 2, false, true, false},
      {0x7000000 | 5, 5, true, true, true},
      {-1, 0, false, false, false},  // no sprite: the collection's first
  };
  SpriteCanvas* c = Canvas();
  for (const Case& k : cases) {
    c->SetSpriteId(k.raw);
    EXPECT_EQ(c->spriteId(), k.id) << k.raw;
    EXPECT_EQ(c->sprite()->FlipX(), k.flipX) << k.raw;
    EXPECT_EQ(c->sprite()->FlipY(), k.flipY) << k.raw;
    float z = c->transform()->localEulerAngles().z;
    // For unrotated tiles both sides become 0 here; the exact identity check below covers them.
    EXPECT_NEAR(k.rotated ? z : 0.0f, k.rotated ? 270.0f : 0.0f, 1e-3) << k.raw;
    if (!k.rotated) {
      EXPECT_EQ(c->transform()->localRotation(), engine::Quaternion::identity());
    }
  }
  c->SetSpriteId(4);
  c->SetHeadtag(0x2000000);
  EXPECT_EQ(c->spriteId(), 4);
  EXPECT_TRUE(c->sprite()->FlipY());
  c->SetSprite("flame");
  EXPECT_EQ(c->spriteId(), 5);
  c->SetSprite("nothing");
  EXPECT_EQ(c->spriteId(), 0);
}

TEST_F(SpriteCanvasWorld, ColourScaleAndPoints) {
  SpriteCanvas* c = Canvas();
  int changes = 0;
  c->spriteChanged = [&](SceneSprite* s) {
    EXPECT_EQ(s, c->sprite());
    ++changes;
  };
  c->SetSpriteId(2);
  EXPECT_GE(changes, 1);
  c->SetColor(engine::Color(1, 0, 0, 1));
  c->Alpha(0.25f);
  EXPECT_EQ(c->color(), engine::Color(1, 0, 0, 0.25f));
  c->SetScale({1, 3, 1});
  c->transform()->SetLocalScale({1, 2, 1});
  EXPECT_EQ(c->GetHeadLocalPosition(), engine::Vector3(0, 12, 0));  // bounds 2 x 3 x 2
  c->SetScale({1, 1, 1});
  c->transform()->SetLocalScale({1, 1, 1});
  c->transform()->SetPosition({10, 20, 0});
  // Bounds centre (0.5, 0.5), height 2.
  EXPECT_EQ(c->GetHeadPoint(), engine::Vector3(10.5f, 21.5f, 0.5f));
  // Position plus bounds centre, 20 + 0.5. Head and foot lie half the height, 1, above and below
  // it.
  EXPECT_EQ(c->GetCenter(), engine::Vector3(10.5f, 20.5f, 0));
  EXPECT_EQ(c->GetFootPoint(), engine::Vector3(10.5f, 19.5f, 0.5f));
  CanvasRender* asBase = c;
  EXPECT_EQ(asBase->GetFootPoint(), c->GetFootPoint());
  EXPECT_NE(c->CachedRenderer(), nullptr);
  EXPECT_EQ(c->GetCollider(), nullptr);
  c->SetSpriteId(4);
  // The object still stands at (10, 20, 0), so its position is not added to this point.
  EXPECT_EQ(c->GetPutPoint(), engine::Vector3(0.5f, 1.5f, 0));
  ASSERT_EQ(c->renderOrders().size(), 1u);  // the sprite's renderer is ordered
  c->SetHighLayer(CanvasWeight::Weight1);
  EXPECT_EQ(c->CachedRenderer()->sortingOrder(), 30040);

  c->Play(false);
  EXPECT_FALSE(c->sprite()->runTimeData.play);
  c->Play(true);
  EXPECT_TRUE(c->sprite()->runTimeData.play);
  EXPECT_EQ(c->sprite()->runTimeData.wrapMode, engine::WrapMode::Loop);
}

// With no SceneSprite the setters leave no trace: the id reads -1 after SetSpriteId(3) and the
// colour stays white after black is set.
TEST_F(SpriteCanvasWorld, WithoutASpriteTheFallbacksHold) {
  auto* c = engine::GameObject::Create("bare")->AddComponent<SpriteCanvas>();
  c->SetSpriteId(3);
  c->SetColor(engine::Color(0, 0, 0, 1));
  EXPECT_EQ(c->color(), engine::Color::white());
  EXPECT_EQ(c->scale(), engine::Vector3(1, 1, 1));
  EXPECT_EQ(c->spriteId(), -1);
  EXPECT_EQ(c->GetHeadLocalPosition(), engine::Vector3(0, 2, 0));
  EXPECT_EQ(c->GetHeadPoint(), engine::Vector3::zero());
  EXPECT_EQ(c->GetCenter(), engine::Vector3::zero());
  EXPECT_EQ(c->GetPutPoint(), engine::Vector3::zero());
  EXPECT_EQ(c->CachedRenderer(), nullptr);
  // A sprite without a collection: height 2 as well.
  auto* go = engine::GameObject::Create("empty");
  go->AddComponent<SceneSprite>();
  EXPECT_EQ(go->AddComponent<SpriteCanvas>()->GetHeadLocalPosition(), engine::Vector3(0, 2, 0));
}

TEST_F(SpriteCanvasWorld, AnimatedCanvasPlaysClips) {
  SpriteAnimCanvas* c = AnimCanvas();
  ASSERT_NE(c->spriteAnimator(), nullptr);
  c->SetDefaultClipId(0);
  EXPECT_EQ(c->ClipFrame("open"), 8);
  c->Play("open");
  // Three steps of 0.25 s at 4 fps cover about three of eight frames, so the clip is still running
  // when asked for again.
  w.Steps(3, 0.25);
  int frame = c->spriteAnimator()->CurrentFrame();
  EXPECT_GT(frame, 0);
  c->Play("open");  // already playing: not restarted
  EXPECT_EQ(c->spriteAnimator()->CurrentFrame(), frame);
  c->Play("shut");
  EXPECT_EQ(c->spriteAnimator()->CurrentClip()->name, "shut");

  // Frame 7 of open shows sprite 1, where shut would show 2. CurrentClip still names shut, so
  // posing does not switch clips.
  c->PlayerToEnd();  // the default clip of 8 frames stops on frame 7
  EXPECT_EQ(c->spriteId(), 7 % 6);
  EXPECT_FALSE(c->spriteAnimator()->Playing());
  EXPECT_EQ(c->spriteAnimator()->CurrentClip()->name, "shut");
  c->PlayToFrame("open", 2);
  EXPECT_EQ(c->spriteId(), 2);
  c->PlayFromFrame("open", 3);
  EXPECT_EQ(c->spriteId(), 3);
  EXPECT_TRUE(c->spriteAnimator()->Playing());
  c->Stop();
  EXPECT_FALSE(c->spriteAnimator()->Playing());

  EXPECT_TRUE(c->Play());
  EXPECT_TRUE(c->playAutomatically());
  c->SetDefaultClipId(9);  // no such clip
  // Stopping first means a true Playing below could come only from the failed Play.
  c->Stop();
  EXPECT_FALSE(c->Play());
  EXPECT_FALSE(c->spriteAnimator()->Playing());

  int completed = 0;
  c->SetAnimationCompleted(
      [&](engine::SpriteAnimator*, const engine::SpriteAnimationClip*) { ++completed; });
  ASSERT_TRUE(c->AnimationCompleted());
  c->Play("open");
  // Eight frames at 4 fps last 2 s and the steps cover 3 s. The clip plays Once, so the extra
  // second must not complete it again.
  w.Steps(12, 0.25);
  EXPECT_EQ(completed, 1);
}

// Library, clip id and callbacks read back as null, 0 and unset without an animator, and the play
// calls log no error. Alpha still works, since it needs just the sprite.
TEST_F(SpriteCanvasWorld, AnimatedCanvasWithoutAnAnimatorIsNeutral) {
  auto* go = engine::GameObject::Create("anim");
  go->AddComponent<SceneSprite>();
  auto* c = go->AddComponent<SpriteAnimCanvas>();
  c->SetLibrary(engine::SpriteAnimation::Find("Chest"));
  c->SetDefaultClipId(3);
  c->SetAnimationCompleted([](engine::SpriteAnimator*, const engine::SpriteAnimationClip*) {});
  EXPECT_EQ(c->Library(), nullptr);
  EXPECT_EQ(c->DefaultClipId(), 0);
  EXPECT_FALSE(c->AnimationCompleted());
  EXPECT_FALSE(c->AnimationEventTriggered());
  EXPECT_EQ(c->GetClipByName("open"), nullptr);
  EXPECT_EQ(c->ClipFrame("open"), 0);
  EXPECT_FALSE(c->Play());
  c->Play("open");
  c->PlayerToEnd();
  c->Stop();
  c->Alpha(0.5f);
  EXPECT_FLOAT_EQ(c->color().a, 0.5f);
  EXPECT_TRUE(w.errors.empty());
}

}  // namespace
}  // namespace varnos
