/*
 * Checks which components hear of changes in the object tree, in what order and how often. The
 * test components write "object:notice" lines into one shared list; a test changes the tree and
 * compares the lines gathered since it last emptied that list. This makes the order across objects
 * part of each expectation. Notices from setting up have to be taken out first, or they would
 * count towards the next comparison.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/objects/ComponentRegistry.h"
#include "platform/objects/Object.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace engine {
namespace {

using testing::World;

// The components are made by the engine and know nothing of the running test, so they reach its
// list through this pointer. While it is null, notices are dropped.
std::vector<std::string>* gNotices = nullptr;
void Note(const Component& c, const char* what) {
  if (gNotices) gNotices->push_back(c.name() + ":" + what);
}

// Takes every hierarchy notice.
class Watcher : public Component {
  ENGINE_COMPONENT(Watcher, Component)
 protected:
  void OnEnable() override { Note(*this, "enable"); }
  void OnDisable() override { Note(*this, "disable"); }
  void OnTransformParentChanged() override { Note(*this, "parent"); }
  void OnTransformChildrenChanged() override { Note(*this, "children"); }
  void OnActiveInHierarchyChanged() override {
    // The flag is read while the notice is being delivered, so it also shows that the state was
    // settled beforehand.
    Note(*this, gameObject()->activeInHierarchy() ? "active" : "inactive");
  }
};

class ChildrenOnly : public Component {
  ENGINE_COMPONENT(ChildrenOnly, Component)
 protected:
  void OnTransformChildrenChanged() override { Note(*this, "children"); }
};

// Overrides a method that is not a hierarchy notice, so its hook mask must stay 0.
class Unhooked : public Component {
  ENGINE_COMPONENT(Unhooked, Component)
 public:
  void Update() override {}
};

class FailingWatcher : public Component {
  ENGINE_COMPONENT(FailingWatcher, Component)
 protected:
  void OnTransformChildrenChanged() override { throw std::runtime_error("notice failed"); }
};

class HierarchyHooksTest : public ::testing::Test {
 protected:
  HierarchyHooksTest() { gNotices = &notices; }
  // The list is declared after the World and so is destroyed before it. Clearing the pointer here
  // keeps components that are disabled while the World ends from writing to a list that is gone.
  ~HierarchyHooksTest() override { gNotices = nullptr; }

  // The object joins its parent before it has a Watcher, so the parent's "children" comes ahead of
  // the object's own "enable", and the object itself hears no "parent".
  GameObject* Watched(const std::string& name, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<Watcher>();
    return go;
  }
  // Empties the list as it returns it, so each comparison covers only what happened since the last
  // call.
  std::vector<std::string> Take() { return std::exchange(notices, {}); }

  World world;
  std::vector<std::string> notices;
};

using Notices = std::vector<std::string>;

TEST_F(HierarchyHooksTest, OnlyClassesThatOverrideANoticeAreDeliveredIt) {
  struct Case {
    const char* type;
    std::uint8_t hooks;
  };
  const std::vector<Case> cases = {
      {"Watcher", kParentChangedHook | kChildrenChangedHook | kActiveChangedHook},
      {"ChildrenOnly", kChildrenChangedHook},
      {"Unhooked", 0},
      {"Transform", 0},
  };
  for (const Case& c : cases) {
    const ComponentType* type = ComponentRegistry::Find(c.type);
    ASSERT_NE(type, nullptr) << c.type;
    // The mask belongs to the registered type, not to a single object, and has one bit for each
    // overridden notice.
    EXPECT_EQ(type->hierarchyHooks, c.hooks) << c.type;
  }

  GameObject* parent = GameObject::Create("p");
  parent->AddComponent<ChildrenOnly>();
  GameObject* child = Watched("c", parent->transform());
  EXPECT_EQ(Take(), (Notices{"p:children", "c:enable"}));
  // Moving to the root leaves no new parent to be told.
  child->transform()->SetParent(nullptr);
  EXPECT_EQ(Take(), (Notices{"c:parent", "p:children"}));
}

// The moved subtree hears first (top down), then the former parent, then the new one; its active
// state is settled before any of them.
TEST_F(HierarchyHooksTest, AMoveNotifiesTheSubtreeThenBothParentsOnce) {
  GameObject* from = Watched("from");
  GameObject* to = Watched("to");
  GameObject* moved = Watched("moved", from->transform());
  Watched("under", moved->transform());
  GameObject* hidden = Watched("hidden");
  hidden->SetActive(false);
  // Drops the notices from building the tree.
  Take();

  moved->transform()->SetParent(to->transform());
  EXPECT_EQ(Take(), (Notices{"moved:parent", "under:parent", "from:children", "to:children"}));

  // The new parent is inactive, so the subtree turns inactive with the move. Each object hears
  // "disable" and "inactive" before any "parent" is delivered.
  moved->transform()->SetParent(hidden->transform(), false);
  EXPECT_EQ(Take(), (Notices{"moved:disable", "moved:inactive", "under:disable", "under:inactive",
                             "moved:parent", "under:parent", "to:children", "hidden:children"}));

  moved->transform()->SetParent(hidden->transform());  // the same parent: no move
  EXPECT_EQ(Take(), Notices{});
  from->transform()->SetParent(moved->transform());  // a root goes under: only the new parent
  EXPECT_EQ(Take(), (Notices{"from:disable", "from:inactive", "from:parent", "moved:children"}));
  // "from" now lies below "moved", so this would close a loop. It is reported as one error and the
  // tree stays as it was.
  moved->transform()->SetParent(from->transform());  // a cycle is refused: nothing is told
  EXPECT_EQ(Take(), Notices{});
  EXPECT_EQ(world.errors.size(), 1u);
}

TEST_F(HierarchyHooksTest, ChildrenNoticesForAddedRemovedAndReorderedChildren) {
  GameObject* parent = Watched("parent");
  GameObject* grand = Watched("grand", parent->transform());
  Take();

  struct Case {
    const char* what;
    std::function<void()> change;
    Notices expected;
  };
  // Set by the first two cases and used by later ones. The lambdas capture them by reference, so
  // the cases depend on running in the order listed.
  GameObject* a = nullptr;
  GameObject* b = nullptr;
  const std::vector<Case> cases = {
      {"created under",
       [&] { a = GameObject::Create("a", parent->transform()); },
       {"parent:children"}},
      {"another created under",
       [&] { b = GameObject::Create("b", parent->transform()); },
       {"parent:children"}},
      {"created under a child: only that child",
       [&] { GameObject::Create("g", grand->transform()); },
       {"grand:children"}},
      {"reordered", [&] { b->transform()->SetAsFirstSibling(); }, {"parent:children"}},
      {"put where it is", [&] { b->transform()->SetSiblingIndex(0); }, {}},
      {"destroyed now", [&] { Object::DestroyImmediate(a); }, {"parent:children"}},
      {"destroyed at the frame's end",
       [&] {
         Object::Destroy(b);
         // Destroy takes effect only in the frame, so the step is needed before the notices are
         // compared.
         world.Step();
       },
       {"parent:children"}},
      {"a clone under it, once",
       [&] { GameObject::Instantiate(grand, parent->transform()); },
       // The clone wakes and enables before its new parent hears of it.
       {"grand(Clone):enable", "parent:children"}},
      {"the whole tree destroyed: no one left to tell",
       [&] { Object::DestroyImmediate(parent); },
       {"parent:disable", "grand:disable", "grand(Clone):disable"}},
  };
  // Each case starts from the tree the previous one left. Before "reordered", for example, the
  // children are grand, a and b; afterwards b is at index 0, which is why the next case changes
  // nothing.
  for (const Case& k : cases) {
    k.change();
    EXPECT_EQ(Take(), k.expected) << k.what;
  }
}

// Hierarchy bookkeeping must hold while a component is switched off, but not before it woke.
TEST_F(HierarchyHooksTest, DisabledComponentsHearAndSleepingOrDestroyedOnesDoNot) {
  GameObject* parent = GameObject::Create("parent");
  auto* watcher = parent->AddComponent<Watcher>();
  watcher->SetEnabled(false);
  // Drops the "disable" that switching the component off has just caused.
  Take();
  GameObject::Create("a", parent->transform());
  EXPECT_EQ(Take(), (Notices{"parent:children"}));

  {
    ObjectBuilder builder;
    GameObject* built = builder.NewObject("built", nullptr);
    builder.AddComponent<Watcher>(built);
    // The new child would normally give "built" a "children" notice, but its Watcher is still
    // asleep.
    builder.NewObject("kid", built->transform());
    EXPECT_EQ(Take(), Notices{}) << "asleep while building";
    builder.Finish();
    // Finish wakes the objects. The notice passed over during building is not made up for later.
    EXPECT_EQ(Take(), (Notices{"built:enable"}));
  }

  // Removes only the component; its object lives on and still takes children.
  Object::DestroyImmediate(watcher);
  GameObject::Create("b", parent->transform());
  EXPECT_EQ(Take(), Notices{});
}

TEST_F(HierarchyHooksTest, AFailingNoticeIsLoggedAndTheOthersStillRun) {
  GameObject* parent = GameObject::Create("parent");
  parent->AddComponent<FailingWatcher>();
  parent->AddComponent<ChildrenOnly>();
  GameObject::Create("a", parent->transform());
  // The exception from the failing component on the same object must not cost this one its notice.
  EXPECT_EQ(Take(), (Notices{"parent:children"}));
  ASSERT_EQ(world.errors.size(), 1u);
  EXPECT_NE(world.errors[0].find("OnTransformChildrenChanged"), std::string::npos)
      << world.errors[0];
}

// A deep subtree settles its flags first, then each object that flipped hears once, top down;
// what was already inactive on its own does not flip and hears nothing.
TEST_F(HierarchyHooksTest, ActiveInHierarchyNoticesReachDeepSubtreesOnce) {
  // n30 is switched off on its own, so n30 to n39 are already inactive when the root is toggled.
  // Only n0 to n29 and "side" can flip, 31 objects with two notices each.
  constexpr int kDepth = 40;
  constexpr int kOffAt = 30;
  std::vector<GameObject*> chain{Watched("n0")};
  for (int i = 1; i < kDepth; ++i)
    chain.push_back(Watched("n" + std::to_string(i), chain.back()->transform()));
  // Hangs off n10 as its second child, after n11.
  GameObject* side = Watched("side", chain[10]->transform());
  chain[kOffAt]->SetActive(false);
  Take();

  // Depth first: the chain below n10 comes before n10's later child.
  auto expectFlipped = [&](const std::string& state, const std::string& enabling) {
    Notices expected;
    // Stops short of n30, whose own switch keeps everything from there down unchanged.
    for (int i = 0; i < kOffAt; ++i) {
      expected.push_back("n" + std::to_string(i) + ":" + enabling);
      expected.push_back("n" + std::to_string(i) + ":" + state);
    }
    expected.push_back("side:" + enabling);
    expected.push_back("side:" + state);
    EXPECT_EQ(Take(), expected);
  };

  chain[0]->SetActive(false);
  expectFlipped("inactive", "disable");
  for (int i = 0; i < kDepth; ++i) EXPECT_FALSE(chain[i]->activeInHierarchy()) << i;
  EXPECT_FALSE(side->activeInHierarchy());

  chain[0]->SetActive(true);
  expectFlipped("active", "enable");
  // Switching the root on again does not override the switch of n30.
  for (int i = kOffAt; i < kDepth; ++i) EXPECT_FALSE(chain[i]->activeInHierarchy()) << i;

  chain[kOffAt + 2]->SetActive(false);  // under an inactive one: no flip
  EXPECT_EQ(Take(), Notices{});
  chain[kOffAt]->SetActive(true);
  Notices expected;
  // Only n30 and n31 flip: n32 was switched off on its own just before, so it and everything below
  // it stay inactive.
  for (int i = kOffAt; i < kOffAt + 2; ++i) {
    expected.push_back("n" + std::to_string(i) + ":enable");
    expected.push_back("n" + std::to_string(i) + ":active");
  }
  EXPECT_EQ(Take(), expected);
}

}  // namespace
}  // namespace engine
