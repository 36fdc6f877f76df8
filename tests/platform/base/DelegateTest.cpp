/*
 * Checks when two delegates count as equal, and how a multicast action calls, adds and removes its
 * handlers. Handlers append a label and their argument to one global list, so comparing that list
 * shows which ran, in what order and with what value. The fixture empties the list before each
 * test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Delegate.h"

namespace engine {
namespace {

std::vector<std::string> gCalls;
void FreeA(int v) { gCalls.push_back("A" + std::to_string(v)); }
void FreeB(int v) { gCalls.push_back("B" + std::to_string(v)); }

// The name tells instances apart in the call list, and the extra "o" tells the second method from
// the first.
struct Listener {
  std::string name;
  void On(int v) { gCalls.push_back(name + std::to_string(v)); }
  void Other(int v) { gCalls.push_back(name + "o" + std::to_string(v)); }
  int Twice(int v) const { return 2 * v; }
};

class DelegateTest : public ::testing::Test {
 protected:
  void SetUp() override { gCalls.clear(); }
};

TEST_F(DelegateTest, EqualityByTargetAndFunction) {
  Listener a{"a"}, b{"b"};
  using D = Delegate<void(int)>;
  EXPECT_TRUE(D(&a, &Listener::On) == D(&a, &Listener::On));
  EXPECT_FALSE(D(&a, &Listener::On) == D(&b, &Listener::On));
  EXPECT_FALSE(D(&a, &Listener::On) == D(&a, &Listener::Other));
  EXPECT_TRUE(D(&FreeA) == D(&FreeA));
  EXPECT_FALSE(D(&FreeA) == D(&FreeB));
  EXPECT_FALSE(D(&FreeA) == D(&a, &Listener::On));
  auto t = NewDelegateToken();
  // Bound lambdas cannot be compared themselves, so the token alone decides: different bodies
  // under one token are equal, and like bodies under two tokens are not.
  EXPECT_TRUE(D::Bind(t, [](int) {}) == D::Bind(t, [](int) { gCalls.push_back("x"); }));
  EXPECT_FALSE(D::Bind(t, [](int) {}) == D::Bind(NewDelegateToken(), [](int) {}));
  Delegate<int(int)> twice(&a, &Listener::Twice);
  EXPECT_EQ(twice(4), 8);
}

TEST_F(DelegateTest, MulticastOrderDuplicatesAndRemovalOfTheLastEqual) {
  Listener a{"a"};
  Action<int> act;
  act(0);  // empty: nothing
  act += Delegate<void(int)>(&FreeA);
  act += Delegate<void(int)>(&a, &Listener::On);
  act += Delegate<void(int)>(&FreeA);
  act(1);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"A1", "a1", "A1"}));

  gCalls.clear();
  // The order of the next call shows which duplicate went: removing the first FreeA would give a2
  // before A2.
  act -= Delegate<void(int)>(&FreeA);  // the last one goes
  act += Delegate<void(int)>(&FreeB);
  act(2);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"A2", "a2", "B2"}));

  act -= Delegate<void(int)>(&FreeB);
  act -= Delegate<void(int)>(&FreeB);  // absent: nothing
  auto token = act.Add([](int v) { gCalls.push_back("L" + std::to_string(v)); });
  gCalls.clear();
  act(3);
  act.Remove(token);
  act(4);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"A3", "a3", "L3", "A4", "a4"}));
}

TEST_F(DelegateTest, InvocationRunsASnapshot) {
  Action<int> act;
  Listener late{"late"};
  // Declared before the handler because the lambda captures it by reference; Add fills it in
  // before the first call reads it.
  DelegateToken self = 0;
  self = act.Add([&](int v) {
    gCalls.push_back("first" + std::to_string(v));
    act.Remove(self);
    act += Delegate<void(int)>(&late, &Listener::On);
  });
  act.Add([](int v) { gCalls.push_back("second" + std::to_string(v)); });
  // The first handler removes itself and adds another while the call is running. This round still
  // runs "second" and does not reach "late"; both changes show only in the next call.
  act(1);
  act(2);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"first1", "second1", "second2", "late2"}));
}

}  // namespace
}  // namespace engine
