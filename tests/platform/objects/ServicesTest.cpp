/*
 * Checks that services are made on first use, belong to one runtime and end with it. The probe
 * types append to one global event list, which the fixture clears, so the expected lists spell out
 * the exact order of making, shutdown and destruction. Tests about the ending hold the world in an
 * inner block and compare after it closes. The last test applies the same idea to namespace-scope
 * statics, whose values follow the current runtime.
 */
#include "platform/base/Services.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/PerRuntime.h"
#include "platform/objects/Runtime.h"
#include "platform/objects/RuntimeAction.h"
#include "platform/objects/RuntimeInstance.h"
#include "platform/objects/RuntimeShared.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace engine {
namespace {

// What the services did, in order, across runtimes.
std::vector<std::string> gEvents;

struct First {
  First() { gEvents.push_back("make First"); }
  void Shutdown() { gEvents.push_back("shutdown First"); }
  ~First() { gEvents.push_back("destroy First"); }
  int value = 0;
};

// Depends on First: asks for it while it is made and uses it while it ends.
struct Second {
  // The request for First completes before this body runs, so First is logged as made earlier and,
  // being older, ends later.
  Second() : first(Runtime::Service<First>()) { gEvents.push_back("make Second"); }
  void Shutdown() {
    gEvents.push_back("shutdown Second");
    // Writes through the reference during shutdown, which is valid because no destructor runs
    // until the shutdown steps are over.
    first.value = 2;
  }
  ~Second() {
    // FindService only looks; Service would make a new First if the old one were gone and so hide
    // a wrong order.
    gEvents.push_back(std::string("destroy Second, First ") +
                      (Runtime::FindService<First>() ? "alive" : "gone"));
  }
  First& first;
};

// No shutdown step.
struct Third {
  Third() { gEvents.push_back("make Third"); }
  ~Third() { gEvents.push_back("destroy Third"); }
};

// Asks for a service that was not made yet while it is destroyed.
struct Late {
  ~Late() { Runtime::Service<Third>(); }
};

class ServicesTest : public ::testing::Test {
 protected:
  ServicesTest() { gEvents.clear(); }
};

TEST_F(ServicesTest, AServiceIsMadeOnFirstUseOnceAndFoundAfterwards) {
  testing::World world;
  EXPECT_EQ(Runtime::FindService<First>(), nullptr);
  // Looking for a service must not make it.
  EXPECT_TRUE(gEvents.empty());
  First& a = Runtime::Service<First>();
  First& b = world.runtime.services().Get<First>();
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(Runtime::FindService<First>(), &a);
  EXPECT_EQ(gEvents, std::vector<std::string>{"make First"});
  EXPECT_EQ(world.runtime.services().size(), 1u);
}

TEST_F(ServicesTest, ServicesEndLatestFirstShutdownsBeforeDestructors) {
  {
    testing::World world;
    Runtime::Service<Second>();  // makes First on the way
    Runtime::Service<Third>();
    EXPECT_EQ(Runtime::Service<First>().value, 0);
  }
  // Made as First, Second, Third, they end in reverse. Shutdown runs for Second and First, as
  // Third has no such step, and only then come the destructors for Third, Second and First.
  const std::vector<std::string> expected = {
      "make First",
      "make Second",
      "make Third",
      "shutdown Second",
      "shutdown First",
      "destroy Third",
      "destroy Second, First alive",
      "destroy First",
  };
  EXPECT_EQ(gEvents, expected);
}

TEST_F(ServicesTest, AFreshRuntimeHasFreshServices) {
  First* old = nullptr;
  {
    testing::World world;
    old = &Runtime::Service<First>();
    old->value = 5;
  }
  // From here old points to a destroyed object. The new First may get the same address, so
  // freshness is judged by its value, 0 instead of 5.
  EXPECT_EQ(gEvents.back(), "destroy First");
  testing::World world;
  EXPECT_EQ(Runtime::FindService<First>(), nullptr);
  EXPECT_EQ(Runtime::Service<First>().value, 0);
}

TEST_F(ServicesTest, WithoutARuntimeThereIsNoServiceToMakeOrFind) {
  EXPECT_EQ(Runtime::FindService<First>(), nullptr);
  EXPECT_THROW(Runtime::Service<First>(), std::logic_error);
  EXPECT_TRUE(gEvents.empty());
}

TEST_F(ServicesTest, AServiceAskedForWhileTheServicesEndEndsToo) {
  {
    testing::World world;
    Runtime::Service<Late>();
  }
  // Third is made while Late is being destroyed, after the ending has begun, and must still be
  // destroyed itself. Late logs nothing.
  EXPECT_EQ(gEvents, (std::vector<std::string>{"make Third", "destroy Third"}));
}

// Uses a service from OnDestroy, as components that drop their timers do.
class UsesFirstOnDestroy : public Component {
  ENGINE_COMPONENT(UsesFirstOnDestroy, Component)
 protected:
  // If First had already ended, this call would make another one and the event list would show a
  // second "make First".
  void OnDestroy() override { Runtime::Service<First>().value = 7; }
};

TEST_F(ServicesTest, ObjectsEndBeforeTheServicesTheyUse) {
  {
    testing::World world;
    Runtime::Service<First>();
    GameObject::Create("user")->AddComponent<UsesFirstOnDestroy>();
  }
  // One First only: the object found the existing one while the world ended.
  EXPECT_EQ(gEvents, (std::vector<std::string>{"make First", "shutdown First", "destroy First"}));
}

TEST_F(ServicesTest, TypedKeysAndOwnKeysAreSeparateSlots) {
  testing::World world;
  Services& services = world.runtime.services();
  const int key = Services::NewKey();
  EXPECT_NE(key, Services::KeyOf<First>());
  EXPECT_EQ(Services::KeyOf<First>(), Services::KeyOf<First>());
  // The same type under another key is a separate instance: this one holds 3 while the one under
  // the type's own key stays at 0, which makes two services in total.
  services.Get<First>(key).value = 3;
  EXPECT_EQ(services.Get<First>().value, 0);
  EXPECT_EQ(services.Find<First>(key)->value, 3);
  EXPECT_EQ(services.size(), 2u);
}

// Statics of the kinds the game code declares.
PerRuntime<int> gCounter;
PerRuntime<int> gOtherCounter;
RuntimeAction<int> gChanged;
RuntimeShared<std::string> gShared;

class InstanceHolder : public Component {
  ENGINE_COMPONENT(InstanceHolder, Component)
};
RuntimeInstance<InstanceHolder> gHolder;

TEST_F(ServicesTest, PerRuntimeStaticsReachTheCurrentRuntimesValue) {
  // Without a runtime the statics read as empty, and calling or resetting them does nothing, so
  // game code can touch them before a world exists.
  EXPECT_EQ(gCounter.find(), nullptr);
  EXPECT_TRUE(gChanged.empty());
  EXPECT_EQ(gShared, nullptr);
  EXPECT_EQ(gHolder.get(), nullptr);
  gChanged(1);  // nobody listens, no runtime: nothing happens
  gShared.reset();
  gHolder.reset();

  std::vector<int> heard;
  {
    testing::World world;
    gCounter = 4;
    *gOtherCounter += 1;
    // The lambda keeps a reference to heard, which is declared outside the block and so outlives
    // the listener.
    gChanged.Add([&heard](int v) { heard.push_back(v); });
    gShared = std::make_shared<const std::string>("kept");
    gHolder = Ref<InstanceHolder>(GameObject::Create("holder")->AddComponent<InstanceHolder>());
    gChanged(gCounter.get());
    EXPECT_EQ(*gOtherCounter, 1);
    EXPECT_EQ(*gShared, "kept");
    EXPECT_NE(gHolder.get(), nullptr);
  }
  EXPECT_EQ(heard, std::vector<int>{4});
  EXPECT_EQ(gCounter.find(), nullptr);

  testing::World world;
  // Reads 0 and not the 4 set earlier, because that value ended with the previous runtime.
  EXPECT_EQ(*gCounter, 0);
  EXPECT_EQ(*gOtherCounter, 0);
  EXPECT_EQ(gChanged.size(), 0u);
  EXPECT_EQ(gShared, nullptr);
  EXPECT_EQ(gHolder.get(), nullptr);
  // The listener was added in the earlier runtime and went with it, so 2 is not heard and the list
  // still holds just the 4.
  gChanged(2);
  EXPECT_EQ(heard, std::vector<int>{4});
}

}  // namespace
}  // namespace engine
