/*
 * Checks that pooled sprite canvases are found under a key of template, collection and sprite, and
 * that returning one clears what its last user set. The fixture copies the real canvas templates
 * into temporary assets and adds a generated sprite collection. Tests then fetch a canvas, change
 * it, return it through its pool record and fetch it again. Animated canvases are checked the same
 * way, but share one plain queue and reset other state.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/pools/PoolCtrl.h"
#include "platform/base/File.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "render/canvas/SpriteAnimCanvasPool.h"
#include "render/canvas/SpriteCanvasPool.h"
#include "tests/render/sprite/SpriteTestSupport.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos {
namespace {

class CanvasPoolWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    // The packaged canvas templates, as the content folder holds them.
    for (const char* name : {"SpriteCanvas", "SpriteCanvasAlpha", "SpriteAnimCanvas"}) {
      // The relative path serves both for reading from the content folder and for writing below
      // Resources, so a template is found under the same name as in the packaged content.
      std::string rel = std::string("Prefabs/SpriteCanvas/") + name + ".template.json";
      auto text =
          engine::File::ReadAll(std::string(VARNOS_SOURCE_DIR) + "/content/resources/" + rel);
      ASSERT_TRUE(text.has_value()) << rel;
      assets.Write("Resources/" + rel, *text);
    }
    std::string defs;
    // Creates the sprites s0 to s211, which makes 211 the last valid id. The comma goes before
    // each definition except the first, as JSON allows none at the end.
    for (int i = 0; i < 212; ++i)
      defs += std::string(i ? "," : "") +
              testing::SpriteDef("s" + std::to_string(i), 1, "[0,0],[1,0],[0,1],[1,1]");
    assets.Write("Resources/SpriteCollection/newsence.json",
                 R"({"name": "newsence", "materials": [{"shader": "Sprite/BlendVertexColor"}],
                     "spriteDefinitions": [)" +
                     defs + "]}");
  }
  // Declared before the world, so the files exist for as long as the world does: members are
  // destroyed in reverse order.
  engine::testing::TempAssets assets;
  engine::testing::World w;
};

TEST_F(CanvasPoolWorld, SpriteKeysYieldCanvasesShowingTheirSprite) {
  SpriteCanvasPool& pool = SpriteCanvasPool::Instance();
  SpriteCanvas* byId = pool.GetSpriteCanvas("newsence", 211);
  SpriteCanvas* byText = pool.GetSpriteCanvas("newsence", std::string_view("211"));
  ASSERT_NE(byId, nullptr);
  ASSERT_NE(byText, nullptr);
  EXPECT_EQ(byId->spriteId(), 211);
  EXPECT_EQ(byText->spriteId(), 211);
  // The text "211" is read as an id, so both calls end at the same key, and canvases fetched
  // either way can replace each other in the pool. A text such as "s7" is looked up by name
  // instead.
  EXPECT_EQ(PoolCtrl::FindRecord(byId)->path, PoolCtrl::FindRecord(byText)->path);
  EXPECT_EQ(PoolCtrl::FindRecord(byId)->path, "Prefabs/SpriteCanvas/SpriteCanvas#newsence#211");
  EXPECT_EQ(pool.GetSpriteCanvas("newsence", std::string_view("s7"))->spriteId(), 7);
  SpriteCanvas* alpha = pool.GetSpriteCanvasAlpha("newsence", 3);
  ASSERT_NE(alpha, nullptr);
  EXPECT_EQ(PoolCtrl::FindRecord(alpha)->path, "Prefabs/SpriteCanvas/SpriteCanvasAlpha#newsence#3");
  // Reported before the lookups that are meant to miss, so an error listed here belongs to the
  // ordinary ones above.
  for (const std::string& e : w.errors) ADD_FAILURE() << e;

  // A name the collection lacks gives id -1 (the first sprite shows); without a collection 0.
  SpriteCanvas* missing = pool.GetSpriteCanvas("newsence", std::string_view("nothing"));
  EXPECT_EQ(missing->spriteId(), 0);
  SpriteCanvas* noCollection = pool.GetSpriteCanvas("absent", std::string_view("x"));
  ASSERT_NE(noCollection, nullptr);
  EXPECT_EQ(noCollection->collectionData(), nullptr);
  EXPECT_TRUE(w.errors.empty());
}

TEST_F(CanvasPoolWorld, ReturnedSpriteCanvasesAreResetAndReused) {
  SpriteCanvasPool& pool = SpriteCanvasPool::Instance();
  SpriteCanvas* c = pool.GetSpriteCanvas("newsence", 5);
  // From here to the return, the canvas gets a parent, position, colour, callback, layer and
  // obstacle cell that all differ from the defaults. Otherwise the reset checks below could pass
  // without any reset.
  auto* map = engine::GameObject::Create("TileMap");
  c->transform()->SetParent(map->transform(), false);
  c->transform()->SetLocalPosition({3, 4, 5});
  c->SetColor(engine::Color(1, 0, 0, 0.5f));
  c->triggerEnter = [](engine::Collider*) {};
  c->SetLayer(7);
  c->SetObstacleLayer(3, 4, CanvasWeight::Weight3);
  PoolCtrl::Revert(c);
  EXPECT_FALSE(c->gameObject()->activeSelf());
  EXPECT_EQ(c->transform()->parent(), pool.cacheRoot()->transform());
  EXPECT_EQ(c->color(), engine::Color::white());
  EXPECT_FALSE(c->triggerEnter);
  EXPECT_EQ(c->CachedRenderer()->gameObject()->layer(), 0);
  EXPECT_EQ(c->layer(), CanvasLayer::Low);
  EXPECT_EQ(c->weight(), CanvasWeight::Weight1);
  PoolCtrl::Revert(c);  // no record any more: nothing
  // This passes the key directly and so gets around the missing record. The pool must still not
  // queue the canvas again, or two later callers would be handed the same object.
  pool.RevertObject("Prefabs/SpriteCanvas/SpriteCanvas#newsence#5", c, true);  // queued once
  EXPECT_EQ(pool.nowNum(), 1);

  SpriteCanvas* again = pool.GetSpriteCanvas("newsence", 5);
  EXPECT_EQ(again, c);
  EXPECT_TRUE(again->gameObject()->activeSelf());
  EXPECT_EQ(again->transform()->parent(), nullptr);
  // The local position (3, 4, 5) must be gone when the canvas is handed out, as must the link to
  // the cache root.
  EXPECT_EQ(again->transform()->localPosition(), engine::Vector3::zero());
  EXPECT_EQ(again->spriteId(), 5);
  EXPECT_NE(pool.GetSpriteCanvas("newsence", 5), c);  // none waiting: a new one
}

// A callback or clip left on a returned canvas would run for the next user. Returning it must
// therefore stop the animator and empty both callbacks, and it also turns off the trigger of a
// collider that was added after the canvas was fetched.
TEST_F(CanvasPoolWorld, ReturnedAnimatedCanvasesLoseClipCallbacksAndTrigger) {
  SpriteAnimCanvasPool& pool = SpriteAnimCanvasPool::Instance();
  SpriteAnimCanvas* c = pool.GetSpriteAnimCanvas();
  ASSERT_NE(c, nullptr);
  ASSERT_NE(c->spriteAnimator(), nullptr);
  assets.Write("Resources/SpriteAnimation/Chest.json",
               R"({"clips": [{"name": "open", "fps": 4, "frames": [{"spriteId": 1}]}]})");
  // Collection and library have to be set before Play, as the clip is looked up by name in the
  // library and its frames name sprites of the collection.
  c->SetCollectionData(engine::SpriteCollectionData::Find("newsence"));
  c->SetLibrary(engine::SpriteAnimation::Find("Chest"));
  c->Play("open");
  c->SetAnimationCompleted([](engine::SpriteAnimator*, const engine::SpriteAnimationClip*) {});
  c->SetAnimationEventTriggered(
      [](engine::SpriteAnimator*, const engine::SpriteAnimationClip*, int) {});
  auto* box = c->gameObject()->AddComponent<engine::BoxCollider>();
  box->SetIsTrigger(true);
  c->SetLayer(4);
  PoolCtrl::Revert(c);
  EXPECT_EQ(c->spriteAnimator()->CurrentClip(), nullptr);
  EXPECT_FALSE(c->AnimationCompleted());
  EXPECT_FALSE(c->AnimationEventTriggered());
  EXPECT_FALSE(box->isTrigger());
  // This differs from the plain sprite canvas, whose renderer goes back to layer 0. Whoever
  // fetches an animated canvas must set the layer if it matters.
  EXPECT_EQ(c->CachedRenderer()->gameObject()->layer(), 4);  // the layer is kept
  EXPECT_EQ(pool.GetSpriteAnimCanvas(), c);
  // RevertSprite is the second way back. The canvas was handed out again just above, so the queue
  // was empty and now holds one.
  pool.RevertSprite(c);
  EXPECT_EQ(pool.nowNum(), 1);
  EXPECT_TRUE(w.errors.empty());
}

}  // namespace
}  // namespace varnos
