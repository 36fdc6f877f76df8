/*
 * Checks that a delegate bound to a component's method does nothing once that component is
 * destroyed.
 */
#include <gtest/gtest.h>

#include "platform/base/Delegate.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace engine {
namespace {

class Target : public Component {
  ENGINE_COMPONENT(Target, Component)
 public:
  int hits = 0;
  void Hit(int) { ++hits; }
};

TEST(DelegateTest, DelegateToADestroyedComponentDoesNothing) {
  testing::World world;
  auto* t = GameObject::Create("t")->AddComponent<Target>();
  Action<int> act;
  act += Delegate<void(int)>(t, &Target::Hit);
  act(1);
  EXPECT_EQ(t->hits, 1);
  Object::DestroyImmediate(t->gameObject());
  act(2);  // must not touch freed memory
  // The dead delegate is skipped when called but keeps its place in the list.
  EXPECT_EQ(act.size(), 1u);
}

}  // namespace
}  // namespace engine
