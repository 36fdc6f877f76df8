/*
 * Puts ground-level map objects on a fixture map and checks what removal, a knock, a dissolve or
 * an explosion does to their tile, their registration and the finish callback. These three end at
 * different moments or not at all, so the tests read each one by itself. Time advances through
 * Step, at 60 steps to a second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/tables/ItemRows.h"
#include "render/canvas/ParticlePool.h"
#include "tests/world/kinds/KindsFixture.h"
#include "world/kinds/Floor.h"
#include "world/kinds/Gravel.h"
#include "world/kinds/Ground.h"
#include "world/kinds/Surface.h"
#include "world/kinds/Underground.h"
#include "world/kinds/Water.h"

namespace varnos {
namespace {

using testing::KindsFixture;

TEST(GroundKinds, ItemPlacedTilesAndTheirRemoval) {
  struct Case {
    SceneObjType type;
    int layer;
    bool byItem;
  };
  const Case cases[] = {
      {SceneObjType::Floor, 1, true},
      {SceneObjType::Water, 1, true},
      {SceneObjType::Surface, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::EnumName(c.type));
    // A fresh fixture per case, so that the build counts below start again.
    KindsFixture f;
    // Place leaves the creation call to the test, which lets the cases take either the item path
    // or the layout path.
    SceneObj* obj = f.Place(c.type, 3, 5, c.layer, testing::kOpen);
    ASSERT_NE(obj, nullptr);
    if (c.byItem)
      obj->CreateByItem(nullptr, std::make_shared<BagItemData>());
    else
      obj->CreateByRelevanceID(MoveDirection::Backward, 0);
    EXPECT_EQ(f.Tile(*obj), testing::kOpen);
    EXPECT_EQ(f.builds, 1);
    f.OnRemoveByLiveSkill(obj);
    EXPECT_EQ(f.Tile(*obj), -1);
    // One rebuild for the placing and one more for the removal.
    EXPECT_EQ(f.builds, 2);
    EXPECT_FALSE(f.Registered(obj));
  }
}

TEST(GroundKinds, GravelNeverGivesWayButAKnockTakesItAway) {
  KindsFixture f;
  auto* gravel = static_cast<Gravel*>(f.Create(SceneObjType::Gravel, 4, 4, 1, testing::kOpen));
  ASSERT_NE(gravel, nullptr);
  SceneObj* water = f.Create(SceneObjType::Water, 4, 5, 1, testing::kOpen);
  // Dissolving by the neighbouring water leaves the gravel registered; just the knock below
  // removes it.
  gravel->OnDissolve(water);
  EXPECT_TRUE(f.Registered(gravel));
  EXPECT_FALSE(gravel->HasDissolve());
  EXPECT_TRUE(gravel->Knock());
  EXPECT_FALSE(f.Registered(gravel));
}

TEST(GroundKinds, FloorKnockKeepsAReplaceableSpriteAndDropsAPlainOne) {
  KindsFixture f;
  auto* plain = static_cast<Floor*>(f.Create(SceneObjType::Floor, 2, 2, 1, testing::kOpen));
  auto* swap = static_cast<Floor*>(f.Create(SceneObjType::Floor, 2, 3, 1, testing::kSwap));
  // Knock returns false for both floors, so its result does not tell whether the floor is gone;
  // the registration does.
  EXPECT_FALSE(swap->Knock());
  EXPECT_TRUE(f.Registered(swap));
  EXPECT_FALSE(plain->Knock());
  EXPECT_FALSE(f.Registered(plain));

  // A knock replacement whose own sprite has one for the behaviour clears the surface on it.
  SceneObj* surface = f.Create(SceneObjType::Surface, 2, 3, 2, testing::kOpen);
  EXPECT_FALSE(swap->ToDissolve(TileBehaviorType::Replace, surface));
  EXPECT_TRUE(f.Registered(surface));
  auto* swapped = static_cast<Floor*>(f.Create(SceneObjType::Floor, 2, 4, 1, testing::kSwapped));
  SceneObj* top = f.Create(SceneObjType::Surface, 2, 4, 2, testing::kOpen);
  // Checked before the call, so that the -1 below proves that the surface's tile was cleared.
  ASSERT_EQ(f.Tile(*top), testing::kOpen);
  EXPECT_TRUE(swapped->ToDissolve(TileBehaviorType::Replace, top));
  EXPECT_FALSE(f.Registered(top));
  EXPECT_EQ(f.Tile(*top), -1);
  EXPECT_TRUE(f.Registered(swapped));
}

TEST(GroundKinds, UndergroundSinksButStaysOnTheMap) {
  KindsFixture f;
  auto* under = f.Create(SceneObjType::Underground, 3, 6, 0, testing::kOpen);
  ASSERT_NE(under, nullptr);
  int done = 0;
  under->Explode(0.2f, AreaCloseType::normal, [&](SceneObj*) { ++done; });
  f.Step(60);  // 1 s: still sinking
  EXPECT_EQ(done, 0);
  EXPECT_EQ(f.Tile(*under), testing::kOpen);
  // 78 steps make 1.3 s, which covers the 0.2 s delay and the sinking after it.
  f.Step(18);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(f.Tile(*under), -1);
  EXPECT_TRUE(f.Registered(under));
  // Only the tile goes: the lookup on layer 0 still finds the object.
  EXPECT_EQ(f.GetSceneObj(0, 3, 6), under);
}

TEST(GroundKinds, GroundLeavesAfterItsDelayWithTheEffectOfANormalClose) {
  for (AreaCloseType type : {AreaCloseType::normal, AreaCloseType::disappear}) {
    SCOPED_TRACE(engine::EnumName(type));
    KindsFixture f;
    Ground* ground = f.Adopt(std::make_unique<Ground>(), 5, 5, 1, testing::kOpen);
    ground->CreateByRelevanceID(MoveDirection::Backward, 0);
    int done = 0;
    ground->Explode(0.5f, type, [&](SceneObj*) { ++done; });
    // The registration ends at once, while the tile and the callback wait for the 0.5 s delay: 20
    // steps are 0.33 s, 40 are 0.67 s.
    EXPECT_FALSE(f.Registered(ground));
    f.Step(20);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(f.Tile(*ground), testing::kOpen);
    f.Step(20);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(f.Tile(*ground), -1);
    // Comparing the whole list also proves that the map was asked just once.
    EXPECT_EQ(f.calls, std::vector<std::string>{"DestroySceneObj None"});
    // No sound either way; the effect only for a normal close.
    EXPECT_TRUE(f.sound.played.empty());
    EXPECT_EQ(ParticlePool::Instance().HasPoolNode(SceneObj::kTileBreakEffect),
              type == AreaCloseType::normal);
    // Not registered any more: a second exit does nothing.
    ground->Explode(0, type, [&](SceneObj*) { ++done; });
    f.Step(5);
    EXPECT_EQ(done, 1);
  }
}

}  // namespace
}  // namespace varnos
