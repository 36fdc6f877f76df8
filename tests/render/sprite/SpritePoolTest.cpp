/*
 * Takes sprites and animators out of the pool, gives them back and takes them again, expecting the
 * same object each time. A returned object waits inactive under the pool's cache root and is
 * counted until the next get hands it out. The counts are compared with exact numbers, so a test
 * needs a pool that holds no returned objects when it starts.
 */
#include <gtest/gtest.h>

#include "core/pools/PoolCtrl.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/sprite/ClippedSprite.h"
#include "platform/sprite/SlicedSprite.h"
#include "platform/sprite/SpriteAnimator.h"
#include "render/sprite/SceneSprite.h"
#include "render/sprite/SpritePool.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos {
namespace {

class SpritePoolTest : public ::testing::Test {
 protected:
  // Declared ahead of the pool reference, since members are built in order: the world is there
  // before Instance() is called.
  engine::testing::World world;
  SpritePool& pool = SpritePool::Instance();
};

TEST_F(SpritePoolTest, AReturnedSpriteComesBackShownAtTheRootWithANeutralTransform) {
  SceneSprite* a = pool.GetSprite();
  SceneSprite* b = pool.GetSprite();
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  // Parent, position, scale and rotation all get values that differ from the neutral ones, so a
  // part the pool forgot to reset would show below.
  engine::GameObject* parent = engine::GameObject::Create("Map");
  a->transform()->SetParent(parent->transform());
  a->transform()->SetLocalPosition({3, 4, 5});
  a->transform()->SetLocalScale({2, 2, 2});
  a->transform()->SetLocalEulerAngles({0, 0, 45});
  pool.RevertSprite(a);
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_EQ(a->transform()->parent(), pool.cacheRoot()->transform());
  EXPECT_EQ(pool.nowNum(), 1);

  EXPECT_EQ(pool.GetSprite(), a);
  EXPECT_TRUE(a->gameObject()->activeInHierarchy());
  EXPECT_EQ(a->transform()->parent(), nullptr);
  EXPECT_EQ(a->transform()->localPosition(), engine::Vector3::zero());
  EXPECT_EQ(a->transform()->localScale(), engine::Vector3::one());
  EXPECT_EQ(a->transform()->localRotation(), engine::Quaternion::identity());
  EXPECT_EQ(pool.nowNum(), 0);
}

TEST_F(SpritePoolTest, EachKeyMakesItsKindAndAnimatorsGoBackWithTheirSprites) {
  engine::ClippedSprite* clipped = pool.GetClippedSprite();
  engine::SlicedSprite* sliced = pool.GetSlicedSprite();
  ASSERT_TRUE(clipped && sliced);
  EXPECT_EQ(clipped->gameObject()->GetComponent<engine::SpriteAnimator>(), nullptr);

  struct Case {
    const char* key;
    // The lambdas capture nothing and so convert to plain function pointers; the pool comes in as
    // an argument.
    engine::SpriteAnimator* (*get)(SpritePool&);
    void (*revert)(SpritePool&, engine::SpriteAnimator*);
  };
  const Case cases[] = {
      {SpritePool::kSpriteAnimator, [](SpritePool& p) { return p.GetSpriteAnimatior(); },
       [](SpritePool& p, engine::SpriteAnimator* a) { p.RevertSpriteAnimatior(a); }},
      {SpritePool::kClippedSpriteAnimator,
       [](SpritePool& p) { return p.GetClippedSpriteAnimator(); },
       [](SpritePool& p, engine::SpriteAnimator* a) { p.RevertClippedSpriteAnimator(a); }},
      {SpritePool::kSlicedSpriteAnimator, [](SpritePool& p) { return p.GetSlicedSpriteAnimator(); },
       [](SpritePool& p, engine::SpriteAnimator* a) { p.RevertSlicedSpriteAnimator(a); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    engine::SpriteAnimator* animator = c.get(pool);
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->gameObject()->GetComponent<engine::BaseSprite>(), nullptr);
    c.revert(pool, animator);
    ASSERT_NE(pool.FindPoolNode(c.key), nullptr);
    EXPECT_EQ(pool.FindPoolNode(c.key)->count(), 1);
    // The one waiting object is taken out again, so the node must return this animator and not
    // make a second.
    EXPECT_EQ(c.get(pool), animator);
  }
  EXPECT_NE(dynamic_cast<SceneSprite*>(
                pool.GetSpriteAnimatior()->gameObject()->GetComponent<engine::BaseSprite>()),
            nullptr);
}

TEST_F(SpritePoolTest, TheGeneralRegistryDropsItsObjectsAndUnknownKeysMakeNothing) {
  SceneSprite* a = pool.GetSprite();
  // Returned through PoolCtrl, the sprite is not put away: it stays active and the sprite pool's
  // count stays 0.
  PoolCtrl::Revert(a);
  EXPECT_TRUE(a->gameObject()->activeSelf());
  EXPECT_EQ(pool.nowNum(), 0);
  EXPECT_EQ(pool.GetObject("3dSprite"), nullptr);
  ASSERT_EQ(world.errors.size(), 1u);
  EXPECT_EQ(world.errors[0], "can not create _name = 3dSprite");
}

}  // namespace
}  // namespace varnos
