/*
 * Checks the life of a tile assembly on a small scene map: creation, entry animation, exit and the
 * choice of replacement sprites. Objects made on layers 0 to 2 appear as a value in the tile map,
 * while one on layer 3 gets a canvas of its own, and the expected results differ along that split.
 * Time moves through Step, 60 steps to a second, so a delay is counted in steps. Sounds, outgoing
 * calls and callbacks are recorded by the fixture or the test and compared after stepping past the
 * moment in question.
 */
#include "world/objects/TileAssembly.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/LayerManager.h"
#include "platform/objects/Transform.h"
#include "render/canvas/ParticlePool.h"
#include "tests/world/objects/SceneMapFixture.h"

namespace varnos {
namespace {

using testing::SceneMapFixture;

struct AssemblyFixture : SceneMapFixture {
  // Ownership passes to Adopt, so the returned pointer is borrowed. CreateByRelevanceID comes last
  // because it needs the place, layer and sprite handed over by Adopt.
  TileAssembly* Make(SceneObjType type, int x, int y, int layer, std::int32_t sprite) {
    auto made = std::make_unique<TileAssembly>();
    made->sceneObjType = type;
    TileAssembly* obj = Adopt(std::move(made), x, y, layer, sprite);
    obj->CreateByRelevanceID(MoveDirection::Backward, 0);
    return obj;
  }
  // Goes from the object's coordinates back to column and row, which is how GetTile is addressed;
  // -1 means no tile on the object's layer.
  std::int32_t Tile(const SceneObj& obj) const {
    int x = 0, y = 0;
    Utils::CoordinationToTileXY(obj.xPos(), obj.yPos(), x, y);
    return map->GetTile(x, y, obj.layer());
  }
};

TEST(TileAssemblyVisibility, TileOnTheGroundLayersCanvasOnTheObscuredLayer) {
  AssemblyFixture f;
  for (int layer = 0; layer <= 2; ++layer) {
    SCOPED_TRACE(layer);
    int builds = f.builds;
    TileAssembly* obj = f.Make(SceneObjType::Floor, 3, 3 + layer, layer, testing::kOpen);
    EXPECT_EQ(f.Tile(*obj), testing::kOpen);
    // The count is read afresh for each layer, so an extra or absent build shows at the layer that
    // caused it.
    EXPECT_EQ(f.builds, builds + 1);
    EXPECT_EQ(obj->canvas.get(), nullptr);
  }
  TileAssembly* wall = f.Make(SceneObjType::Wall, 5, 7, 3, testing::kBlock);
  ASSERT_NE(wall->canvas.get(), nullptr);
  EXPECT_EQ(wall->canvas->layer(), CanvasLayer::Obstacle);
  EXPECT_EQ(wall->canvas->weight(), CanvasWeight::Weight1);
  EXPECT_EQ(wall->canvas->xPos(), 5);
  EXPECT_EQ(wall->canvas->yPos(), 7);
  EXPECT_EQ(wall->canvas->transform()->position(), wall->position());
  EXPECT_EQ(wall->canvas->gameObject()->layer(), LayerManager::obstacleLayer());
  EXPECT_EQ(f.Tile(*wall), -1);
}

TEST(TileAssemblyEntry, FloorRisesAndLandsWithItsSound) {
  AssemblyFixture f;
  TileAssembly* floor = f.Make(SceneObjType::Floor, 2, 4, 1, testing::kOpen);
  std::vector<SceneObj*> done;
  floor->CurveCanvas(f.map, 0, [&](SceneObj* o) { done.push_back(o); });
  f.Step(12);  // 0.2 s
  // Nothing at 0.2 s and both by 0.4 s: sound and callback belong to the landing, not to the
  // start.
  EXPECT_TRUE(f.sound.played.empty());
  EXPECT_TRUE(done.empty());
  f.Step(12);
  EXPECT_EQ(f.sound.played, std::vector<std::string>{"flooring"});
  EXPECT_EQ(done, std::vector<SceneObj*>{floor});
}

TEST(TileAssemblyEntry, WallsDropFromAboveAndShareOneLandingSound) {
  AssemblyFixture f;
  TileAssembly* a = f.Make(SceneObjType::Wall, 3, 5, 3, testing::kBlock);
  TileAssembly* b = f.Make(SceneObjType::Wall, 6, 8, 3, testing::kBlock);
  f.Step(60);  // the landing sound keeps 0.5 s of real time apart, from time 0 on
  engine::Vector3 at = a->canvas->transform()->position();
  int landed = 0;
  a->CurveCanvas(f.map, 0.1f, [&](SceneObj*) { ++landed; });
  b->CurveCanvas(f.map, 0.1f, [&](SceneObj*) { ++landed; });
  // The lift of 15 is applied by the call itself, before the 0.1 s delay has run, so a waiting
  // wall does not stand in its final place.
  EXPECT_EQ(a->canvas->transform()->position(), at + engine::Vector3(0, 15, 0));
  f.Step(60);
  EXPECT_EQ(a->canvas->transform()->position(), at);
  EXPECT_EQ(landed, 2);
  // Both walls land inside the same 0.5 s window, so two callbacks go with one sound.
  EXPECT_EQ(f.sound.played, std::vector<std::string>{"wallcrash"});
}

TEST(TileAssemblyExit, ByLayerAndCloseType) {
  struct Case {
    const char* what;
    int layer;
    AreaCloseType type;
    std::vector<std::string> sounds;
  };
  const Case cases[] = {
      {"under layer", 0, AreaCloseType::normal, {}},
      {"ground, loud", 1, AreaCloseType::normal, {"wallcrash13"}},
      {"surface, silent", 2, AreaCloseType::disappear, {}},
      {"wall, loud", 3, AreaCloseType::normal, {"wallcrash13"}},
      {"wall, silent", 3, AreaCloseType::disappear, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AssemblyFixture f;
    TileAssembly* obj = f.Make(SceneObjType::Surface, 4, 6, c.layer, testing::kOpen);
    int done = 0;
    obj->Explode(0.5f, c.type, [&](SceneObj* o) {
      EXPECT_EQ(o, obj);
      ++done;
    });
    // Unregistered at once, gone after the delay.
    EXPECT_FALSE(f.Registered(obj));
    f.Step(6);
    EXPECT_EQ(done, 0);
    // The 6 steps before are 0.1 s, short of the 0.5 s delay; these 90 bring the total to 1.6 s,
    // well past it.
    f.Step(60 + 30);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(f.calls, std::vector<std::string>{"DestroySceneObj Surface"});
    EXPECT_EQ(f.sound.played, c.sounds);
    // An object on layer 3 writes no tile, so erasing is checked on the layers that do.
    if (c.layer < 3) {
      EXPECT_EQ(f.Tile(*obj), -1);
    }
    EXPECT_EQ(obj->canvas.get(), nullptr);

    // A second exit finds it unregistered and calls nothing back.
    obj->Explode(0, c.type, [&](SceneObj*) { ++done; });
    f.Step(70);
    EXPECT_EQ(done, 1);
  }
}

TEST(TileAssemblyExit, ReleasedBeforeTheDelayEndsNothingMoreHappens) {
  AssemblyFixture f;
  TileAssembly* obj = f.Make(SceneObjType::Wall, 4, 6, 3, testing::kBlock);
  int done = 0;
  obj->Explode(0.5f, AreaCloseType::normal, [&](SceneObj*) { ++done; });
  // The 0.5 s wait is still running here, so callback, removal call and sound must all be dropped
  // with the object.
  obj->Destroy();  // the map goes first
  f.Step(60);
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(f.calls.empty());
  EXPECT_TRUE(f.sound.played.empty());
}

TEST(TileAssemblySprites, ReplacementOfTheOwnOrAPreviousSprite) {
  AssemblyFixture f;
  TileAssembly* obj = f.Make(SceneObjType::Floor, 2, 2, 1, testing::kSwap);
  const ReplaceSprite* knock = obj->GetReplaceSprite(TileBehaviorType::Knock, nullptr);
  ASSERT_NE(knock, nullptr);
  EXPECT_EQ(knock->spriteId, testing::kOpen);
  const ReplaceSprite* replace = obj->GetReplaceSprite(TileBehaviorType::Replace, nullptr);
  ASSERT_NE(replace, nullptr);
  // The entry of the previous replacement's sprite, not of the object's own.
  const ReplaceSprite* next = obj->GetReplaceSprite(TileBehaviorType::Knock, replace);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->spriteId, testing::kSwap);
  // knock leads to kOpen, which has no Replace entry. The object's own kSwap has one, so a null
  // here shows that the lookup does not fall back to the own sprite.
  EXPECT_EQ(obj->GetReplaceSprite(TileBehaviorType::Replace, knock), nullptr);
  obj->spriteId = SceneObj::kNoSprite;
  EXPECT_EQ(obj->GetReplaceSprite(TileBehaviorType::Knock, nullptr), nullptr);
}

}  // namespace
}  // namespace varnos
