/*
 * Exercises the object pools from checkout to give-back, using the game object pool with a stub
 * loader and a component pool defined here. GetObject takes a parked element for the path or
 * creates one, and a record ties the object to its pool's name and path. PoolCtrl::Revert reads
 * that record, drops it and parks the object with the named pool. Parked objects wait in a queue
 * per path, so nowNum counts idle objects and not those in use. Destruction takes effect in
 * world.Step(), so tests that destroy something step before they look at the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/pools/GameObjectPool.h"
#include "core/pools/ObjectPool.h"
#include "core/pools/PoolCtrl.h"
#include "platform/objects/Transform.h"
#include "platform/render/Animation.h"
#include "tests/core/CoreTestSupport.h"

namespace varnos {
namespace {

class Canvas : public engine::Component {
  ENGINE_COMPONENT(Canvas, engine::Component)
};

// A pool of components, as the rendering pools are; it trims to its limit.
class CanvasPool final : public ObjectPool<Canvas> {
 public:
  CanvasPool() : ObjectPool("SpriteCanvasPool") {}
  int trims = 0;

 protected:
  // The path "none" stands for a creation that fails. For other paths the element is the
  // component, while its game object is created along with it and has to be parked and destroyed
  // with it.
  Canvas* OnCreateObject(std::string_view path) override {
    if (path == "none") return nullptr;
    return engine::GameObject::Create(std::string(path))->AddComponent<Canvas>();
  }
  void OnResumeObject(Canvas* c) override { c->gameObject()->SetActive(true); }
  void OnRevertObject(Canvas* c) override {
    c->transform()->SetParent(cacheRoot()->transform(), false);
  }
  // Destroying only the component would leave its game object behind under the holder.
  void OnDestoryObject(Canvas* c) override { engine::Object::Destroy(c->gameObject()); }
  // Only counts the calls and drops no element, so nowNum in the tests is not changed by this
  // hook.
  void UpdatePool() override { ++trims; }
};

// Gives its object back while the object is being destroyed.
class GiveBackOnDestroy : public engine::Component {
  ENGINE_COMPONENT(GiveBackOnDestroy, engine::Component)
 protected:
  // Revert runs here on an object that is already going away. It must not be parked, or the pool
  // would later hand out a dead object.
  void OnDestroy() override { PoolCtrl::Revert(gameObject()); }
};

class ObjectPoolTest : public testing::CoreTest {
 protected:
  ObjectPoolTest() {
    // The loader is shared by the whole pool class and captures this fixture, so each test
    // installs its own. Failed lookups count as loads too, since the counter goes up before the
    // path is looked at.
    GameObjectPool::loader = [this](std::string_view path) -> engine::GameObject* {
      ++loads;
      // rfind with position 0 can match only at the start, so this is a prefix test: "Prefabs/Box"
      // gives 0 and loads, "Nowhere/Thing" gives npos and yields null.
      if (path.rfind("Prefabs/", 0) != 0) return nullptr;
      return engine::GameObject::Create(std::string(path));
    };
  }
  int loads = 0;
};

TEST_F(ObjectPoolTest, TheHolderIsHiddenKeptAcrossScenesAndNamedAfterThePool) {
  GameObjectPool& pool = GameObjectPool::Instance();
  EXPECT_EQ(&GameObjectPool::Instance(), &pool);
  ASSERT_NE(pool.cacheRoot(), nullptr);
  EXPECT_EQ(pool.cacheRoot()->name(), "GameObjectPoolcacheRoot");
  EXPECT_FALSE(pool.cacheRoot()->activeSelf());
  EXPECT_TRUE(pool.cacheRoot()->surviveSceneLoad());
  EXPECT_EQ(pool.limitNum(), 30);
  EXPECT_EQ(pool.nowNum(), 0);
}

TEST_F(ObjectPoolTest, ObjectsComeBackInTheOrderTheyWereGivenBack) {
  GameObjectPool& pool = GameObjectPool::Instance();
  engine::GameObject* a = pool.GetObject("Prefabs/Box");
  engine::GameObject* b = pool.GetObject("Prefabs/Box");
  ASSERT_NE(a, b);
  EXPECT_EQ(loads, 2);
  // b goes back before a, the reverse of the order they were taken in, so getting b first below
  // shows a queue and not a stack.
  PoolCtrl::Revert(b);
  PoolCtrl::Revert(a);
  EXPECT_EQ(pool.nowNum(), 2);
  EXPECT_EQ(pool.GetObject("Prefabs/Box"), b);
  EXPECT_EQ(pool.nowNum(), 1);
  EXPECT_EQ(pool.GetObject("Prefabs/Box"), a);
  EXPECT_EQ(pool.nowNum(), 0);
  EXPECT_EQ(loads, 2);
  // The rate matches the four GetObject calls for this path: two that loaded and two that took a
  // parked object.
  EXPECT_EQ(pool.GetPoolNode("Prefabs/Box").rate, 4);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(a->transform()->parent(), pool.cacheRoot()->transform());  // the caller places it
}

TEST_F(ObjectPoolTest, GivingBackResetsTheObjectUnderTheHolder) {
  GameObjectPool& pool = GameObjectPool::Instance();
  engine::GameObject* parent = engine::GameObject::Create("parent");
  engine::GameObject* a = pool.GetObject("Prefabs/Box");
  a->transform()->SetParent(parent->transform());
  a->transform()->SetLocalPosition({1, 2, 3});
  a->transform()->SetLocalScale({2, 2, 2});
  a->transform()->SetLocalEulerAngles({0, 90, 0});
  // Animations switched off while in use, one on a switched-off child.
  auto* own = a->AddComponent<engine::Animation>();
  engine::GameObject* child = engine::GameObject::Create("child", a->transform());
  auto* nested = child->AddComponent<engine::Animation>();
  own->SetEnabled(false);
  nested->SetEnabled(false);
  child->SetActive(false);
  a->SetActive(false);
  PoolCtrl::Revert(a);
  EXPECT_TRUE(own->enabled());
  EXPECT_TRUE(nested->enabled());
  EXPECT_EQ(a->transform()->parent(), pool.cacheRoot()->transform());
  // The object's own switch is on again, yet it stays hidden because the holder above it is
  // inactive. The next user therefore gets an active object as soon as it is moved out.
  EXPECT_TRUE(a->activeSelf());
  EXPECT_FALSE(a->activeInHierarchy());
  EXPECT_EQ(a->transform()->localPosition(), engine::Vector3::zero());
  EXPECT_EQ(a->transform()->localScale(), engine::Vector3::one());
  EXPECT_EQ(a->transform()->localRotation(), engine::Quaternion::identity());
  // The record is gone with the first give-back.
  PoolCtrl::Revert(a);
  // Parking the same object twice would make both counts 2, and two later callers would share one
  // object.
  EXPECT_EQ(pool.nowNum(), 1);
  EXPECT_EQ(pool.GetPoolNode("Prefabs/Box").count(), 1);
}

TEST_F(ObjectPoolTest, AParkedObjectDestroyedMeanwhileIsSkipped) {
  GameObjectPool& pool = GameObjectPool::Instance();
  engine::GameObject* a = pool.GetObject("Prefabs/Box");
  engine::GameObject* b = pool.GetObject("Prefabs/Box");
  PoolCtrl::Revert(a);
  PoolCtrl::Revert(b);
  engine::Object::Destroy(a);
  world.Step();  // a is gone now; its handle in the queue reads as empty
  // a is first in the queue but its handle is empty, so the pool moves on to b without loading.
  // The queue is then used up and the next call loads, which makes three loads: a, b and fresh.
  EXPECT_EQ(pool.GetObject("Prefabs/Box"), b);
  engine::GameObject* fresh = pool.GetObject("Prefabs/Box");
  EXPECT_NE(fresh, nullptr);
  EXPECT_EQ(loads, 3);
}

TEST_F(ObjectPoolTest, AMissingResourceIsLoggedTwiceAndGivesNothing) {
  GameObjectPool& pool = GameObjectPool::Instance();
  EXPECT_EQ(pool.GetObject("Nowhere/Thing"), nullptr);
  EXPECT_EQ(world.errors, (std::vector<std::string>{"Can not find the path = Nowhere/Thing",
                                                    "can not create _name = Nowhere/Thing"}));
  // A failed request still leaves a node for its path. Merely asking with HasPoolNode creates
  // none, as the FindPoolNode call after it shows.
  EXPECT_TRUE(pool.HasPoolNode("Nowhere/Thing"));
  EXPECT_FALSE(pool.HasPoolNode("Prefabs/Other"));
  EXPECT_EQ(pool.FindPoolNode("Prefabs/Other"), nullptr);
}

TEST_F(ObjectPoolTest, RevertObjectKeepsTheRecordForALaterRevert) {
  GameObjectPool& pool = GameObjectPool::Instance();
  engine::GameObject* a = pool.GetObject("Prefabs/Box");
  // Parking directly through the pool leaves the record in place; PoolCtrl::Revert is what removes
  // it.
  pool.RevertObject("Prefabs/Box", a, false);
  ASSERT_NE(PoolCtrl::FindRecord(a), nullptr);
  EXPECT_EQ(pool.GetObject("Prefabs/Box"), a);
  PoolCtrl::Revert(a);
  EXPECT_EQ(pool.nowNum(), 1);
  EXPECT_EQ(PoolCtrl::FindRecord(a), nullptr);
}

TEST_F(ObjectPoolTest, ForeignDestroyedOrNothingIsIgnored) {
  GameObjectPool& pool = GameObjectPool::Instance();
  PoolCtrl::Revert(nullptr);
  engine::GameObject* stranger = engine::GameObject::Create("stranger");
  // Without a record there is no pool to go to, so the object stays where it was.
  PoolCtrl::Revert(stranger);
  EXPECT_EQ(stranger->transform()->parent(), nullptr);
  engine::GameObject* a = pool.GetObject("Prefabs/Box");
  a->AddComponent<GiveBackOnDestroy>();
  engine::Object::Destroy(a);
  world.Step();
  // A null object parks nothing. The zero below also covers a, whose component tried to give it
  // back during the step.
  pool.RevertObject("Prefabs/Box", nullptr, true);
  EXPECT_EQ(pool.nowNum(), 0);
  // A record with an unknown pool name ends there.
  engine::GameObject* b = engine::GameObject::Create("b");
  PoolCtrl::RecordPool(b, "NoSuchPool", "x");
  PoolCtrl::RecordPool(b, "GameObjectPool", "y");  // the first record stays
  EXPECT_EQ(PoolCtrl::FindRecord(b)->poolType, "NoSuchPool");
  // The record is removed even though no pool answers to its name, and b is not moved.
  PoolCtrl::Revert(b);
  EXPECT_EQ(b->transform()->parent(), nullptr);
  EXPECT_EQ(PoolCtrl::FindRecord(b), nullptr);
}

TEST_F(ObjectPoolTest, AComponentPoolParksItsElementsAndTakesOnlyItsType) {
  CanvasPool pool;
  Canvas* c = pool.GetObject("Canvas/A");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(PoolCtrl::FindRecord(c)->poolType, "SpriteCanvasPool");
  PoolCtrl::Revert(c);  // the check-limit flag runs the trimming hook first
  EXPECT_EQ(pool.trims, 1);
  EXPECT_EQ(pool.nowNum(), 1);
  EXPECT_EQ(pool.GetObject("Canvas/A"), c);
  // An object of another type recorded for this pool is dropped.
  engine::GameObject* plain = engine::GameObject::Create("plain");
  PoolCtrl::RecordPool(plain, "SpriteCanvasPool", "Canvas/A");
  PoolCtrl::Revert(plain);
  // c is in use again at this point, so zero means that plain, which has no Canvas, was not
  // queued.
  EXPECT_EQ(pool.nowNum(), 0);
  // Giving back twice parks once.
  pool.RevertObject("Canvas/A", c, false);
  pool.RevertObject("Canvas/A", c, false);
  EXPECT_EQ(pool.nowNum(), 1);
  EXPECT_EQ(pool.GetObject("none"), nullptr);
  EXPECT_EQ(world.errors.back(), "can not create _name = none");
}

TEST_F(ObjectPoolTest, ClearPoolDestroysEveryParkedElement) {
  CanvasPool pool;
  Canvas* a = pool.GetObject("A");
  Canvas* b = pool.GetObject("B");
  // Handles are taken before the clearing because they can be tested after the objects are gone,
  // which raw pointers cannot.
  engine::Ref<engine::GameObject> ra(a->gameObject()), rb(b->gameObject());
  pool.RevertObject("A", a, false);
  pool.RevertObject("B", b, false);
  pool.ClearPool();
  EXPECT_EQ(pool.nowNum(), 0);
  EXPECT_TRUE(pool.nodes().empty());
  // ClearPool empties its nodes at once, but the objects themselves go only in this step.
  world.Step();
  EXPECT_FALSE(ra);
  EXPECT_FALSE(rb);
}

TEST_F(ObjectPoolTest, AComponentDestroyedWhileParkedIsSkipped) {
  CanvasPool pool;
  Canvas* a = pool.GetObject("A");
  pool.RevertObject("A", a, false);
  engine::Object::Destroy(a->gameObject());
  world.Step();
  Canvas* fresh = pool.GetObject("A");
  ASSERT_NE(fresh, nullptr);
  // Comparing fresh with a would prove little, since a new object may be given the freed address.
  EXPECT_FALSE(fresh->destroyed());
}

}  // namespace
}  // namespace varnos
