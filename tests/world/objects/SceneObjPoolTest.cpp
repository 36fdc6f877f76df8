#include "world/objects/SceneObjPool.h"

#include <gtest/gtest.h>

#include "tests/world/objects/SceneMapFixture.h"
#include "world/kinds/Floor.h"

namespace varnos {
namespace {

using testing::SceneMapFixture;

// A stand-in actor kind, so that the pool's refusal of actors shows without the actors.
class FakeMob : public SceneObj {};

TEST(SceneObjPoolTest, KindsWithoutAClassMakeNothing) {
  engine::testing::World world;
  // A record of a kind the client does not know (a corrupt save) makes nothing either.
  for (SceneObjType type : {SceneObjType::None, SceneObjType::Electricity, SceneObjType::All,
                            static_cast<SceneObjType>(99), static_cast<SceneObjType>(-1)})
    EXPECT_EQ(SceneObjPool::GetSceneObj(type), nullptr) << engine::EnumName(type);
  std::unique_ptr<SceneObj> floor = SceneObjPool::GetSceneObj(SceneObjType::Floor);
  ASSERT_NE(dynamic_cast<Floor*>(floor.get()), nullptr);
  EXPECT_EQ(floor->sceneObjType, SceneObjType::Floor);
}

TEST(SceneObjPoolTest, ReleasedObjectsComeBackFirstInFirstOut) {
  SceneMapFixture f;
  SceneObj* a = f.Create(SceneObjType::Floor, 2, 2, 1, testing::kOpen, MoveDirection::Left, 7);
  SceneObj* b = f.Create(SceneObjType::Floor, 3, 3, 1, testing::kOpen);
  f.DestroySceneObj(a);
  f.DestroySceneObj(b);
  EXPECT_EQ(SceneObjPool::GetSceneObjCount(), 2);
  std::unique_ptr<SceneObj> first = SceneObjPool::GetSceneObj(SceneObjType::Floor);
  std::unique_ptr<SceneObj> second = SceneObjPool::GetSceneObj(SceneObjType::Floor);
  EXPECT_EQ(first.get(), a);
  EXPECT_EQ(second.get(), b);
  EXPECT_EQ(SceneObjPool::GetSceneObjCount(), 0);
  // Unchanged since its release: the next placing and creation overwrite what they set.
  EXPECT_EQ(first->relevanceID, 7);
  EXPECT_EQ(first->spriteId, testing::kOpen);
  EXPECT_EQ(first->moveDir(), MoveDirection::Left);
  EXPECT_EQ(first->canvas.get(), nullptr);
}

TEST(SceneObjPoolTest, ActorsAreNeverTakenBack) {
  engine::testing::World world;
  auto mob = std::make_unique<FakeMob>();
  mob->sceneObjType = SceneObjType::Mob;
  engine::Ref<SceneObj> handle(mob.get());
  SceneObjPool::ReplacePool(std::move(mob));
  EXPECT_EQ(SceneObjPool::GetSceneObjCount(), 0);
  // Still alive until the frame ends, so that a release from the actor's own call completes.
  EXPECT_NE(handle.get(), nullptr);
  world.Step();
  EXPECT_EQ(handle.get(), nullptr);
}

}  // namespace
}  // namespace varnos
