/*
 * Checks how transforms combine local position, rotation and scale into a cached world placement.
 * The Reference functions work out the same placement by walking up the parents, and one table of
 * changes compares both before and after a change, so a cache that was not refreshed stands out.
 * Other tests cover reparenting, finding and ordering children, writes through reflection, and the
 * changed flag that a transform passes down to its descendants. The fixture's world provides the
 * runtime for the objects, and its error list shows refused operations.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/objects/JsonFields.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace engine {
namespace {

class TransformTest : public ::testing::Test {
 protected:
  testing::World world;
};

void ExpectNear(const Vector3& a, const Vector3& b) {
  // Compared with a tolerance because rotations go through sines and cosines, so 90 degrees does
  // not give exact zeros.
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TransformTest, WorldPlacementComposesParents) {
  GameObject* parent = GameObject::Create("p");
  parent->transform()->SetLocalPosition({10, 0, 0});
  parent->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 90));
  parent->transform()->SetLocalScale({2, 2, 2});
  GameObject* child = GameObject::Create("c", parent->transform());
  child->transform()->SetLocalPosition({1, 0, 0});

  // Scale comes first, then rotation, then position: (1, 0, 0) doubles to (2, 0, 0), turns by 90
  // degrees about z to (0, 2, 0), and moves to (10, 2, 0). In another order the result would
  // differ.
  ExpectNear(child->transform()->position(), {10, 2, 0});
  // The same steps for a point: (0, 1, 0) becomes (0, 2, 0), then (-2, 0, 0), then (8, 0, 0). The
  // inverse below has to undo them in reverse.
  ExpectNear(parent->transform()->TransformPoint({0, 1, 0}), {8, 0, 0});
  ExpectNear(parent->transform()->InverseTransformPoint({8, 0, 0}), {0, 1, 0});
  ExpectNear(child->transform()->lossyScale(), {2, 2, 2});
  Vector3 viaMatrix = child->transform()->localToWorldMatrix().MultiplyPoint({0, 0, 0});
  ExpectNear(viaMatrix, child->transform()->position());

  // Takes a world position, so the local one has to be solved back through the parent: (-10, 0, 0)
  // from the parent's place, turned back to (0, 10, 0) and halved, is (0, 5, 0).
  child->transform()->SetPosition({0, 0, 0});
  ExpectNear(child->transform()->position(), {0, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsWorldPlacementWhenAsked) {
  GameObject* a = GameObject::Create("a");
  a->transform()->SetLocalPosition({5, 5, 0});
  GameObject* b = GameObject::Create("b");
  b->transform()->SetLocalPosition({1, 1, 0});

  b->transform()->SetParent(a->transform());
  ExpectNear(b->transform()->position(), {1, 1, 0});
  // By default the world position is kept, so the local one is rewritten: (1, 1, 0) minus the
  // parent's (5, 5, 0).
  ExpectNear(b->transform()->localPosition(), {-4, -4, 0});

  GameObject* c = GameObject::Create("c");
  c->transform()->SetLocalPosition({1, 1, 0});
  c->transform()->SetParent(a->transform(), false);
  // With false the local (1, 1, 0) is kept and now counts from the parent, so the object jumps to
  // (6, 6, 0).
  ExpectNear(c->transform()->position(), {6, 6, 0});

  EXPECT_EQ(world.runtime.roots().size(), 1u);
  // The parent asked for is a's own child. Accepting it would cut both off from the roots and make
  // a walk up the parents endless, so a stays a root and one error is logged.
  a->transform()->SetParent(b->transform());  // a cycle is refused
  EXPECT_EQ(a->transform()->parent(), nullptr);
  EXPECT_EQ(world.errors.size(), 1u);
}

TEST_F(TransformTest, ChildrenOrderAndFinding) {
  GameObject* root = GameObject::Create("root");
  GameObject* panel = GameObject::Create("Panel", root->transform());
  GameObject* label = GameObject::Create("Label", panel->transform());
  GameObject* icon = GameObject::Create("Icon", panel->transform());
  GameObject* deep = GameObject::Create("Deep", label->transform());
  // Done before the lookups to show that finding by path or by depth does not skip inactive
  // objects.
  panel->SetActive(false);

  EXPECT_EQ(root->transform()->Find("Panel/Label"), label->transform());
  EXPECT_EQ(root->transform()->Find("Panel/Label/Deep"), deep->transform());
  EXPECT_EQ(root->transform()->Find("Panel/Missing"), nullptr);
  EXPECT_EQ(root->transform()->Find("Label"), nullptr) << "a path names direct children";
  EXPECT_EQ(root->transform()->FindDeep("Deep"), deep->transform()) << "inactive ones included";

  EXPECT_EQ(icon->transform()->GetSiblingIndex(), 1);
  icon->transform()->SetAsFirstSibling();
  EXPECT_EQ(panel->transform()->GetChild(0), icon->transform());
  // An index beyond the two children gives null.
  EXPECT_EQ(panel->transform()->GetChild(5), nullptr);
  EXPECT_TRUE(deep->transform()->IsChildOf(root->transform()));
  EXPECT_EQ(deep->transform()->root(), root->transform());
}

// ---- cached world placement ----

// The world placement worked out from the local ones, without the cache.
Vector3 ReferencePoint(const Transform* t, Vector3 p) {
  // Goes from t up to its root, taking the point from one parent's space to the next. A null
  // transform leaves the point as it is.
  for (; t; t = t->parent())
    p = t->localRotation() * Vector3::Scale(t->localScale(), p) + t->localPosition();
  return p;
}
Quaternion ReferenceRotation(const Transform* t) {
  Quaternion q = Quaternion::identity();
  // The parent's rotation goes on the left, so it is applied after the child's; quaternion
  // products depend on this order.
  for (; t; t = t->parent()) q = t->localRotation() * q;
  return q;
}
Vector3 ReferenceScale(const Transform* t) {
  Vector3 s = Vector3::one();
  // Multiplies axis by axis and ignores the rotations in between. That matches lossyScale, which
  // cannot describe the skew that an unevenly scaled parent gives to a turned child.
  for (; t; t = t->parent()) s = Vector3::Scale(t->localScale(), s);
  return s;
}

void ExpectPlacedAsReference(const Transform* t, const std::string& what) {
  SCOPED_TRACE(what + " / " + t->gameObject()->name());
  ExpectNear(t->position(), ReferencePoint(t, {0, 0, 0}));
  ExpectNear(t->TransformPoint({1, 2, 3}), ReferencePoint(t, {1, 2, 3}));
  // A point away from the origin, so a wrong rotation or scale in the matrix shows as well as a
  // wrong position.
  ExpectNear(t->localToWorldMatrix().MultiplyPoint3x4({-2, 0, 1}), ReferencePoint(t, {-2, 0, 1}));
  Quaternion q = t->rotation(), r = ReferenceRotation(t);
  // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1 and its
  // absolute value is compared.
  EXPECT_NEAR(std::abs(Quaternion::Dot(q, r)), 1.0f, 1e-4f) << "rotation";
  ExpectNear(t->lossyScale(), ReferenceScale(t));
}

// Every read below comes from a warm cache, so a change that fails to mark what it moves shows
// as a stale placement.
TEST_F(TransformTest, WorldPlacementFollowsEveryKindOfChange) {
  struct Tree {
    // A chain in which a is the root, b its child, c under b and d under c; other is a root of its
    // own.
    Transform *a, *b, *c, *d, *other;
  };
  struct Case {
    const char* what;
    std::function<void(const Tree&)> change;
  };
  const std::vector<Case> cases = {
      {"root moved",
       [](const Tree& t) {
         t.a->SetLocalPosition({3, -1, 2});
       }},
      {"root turned", [](const Tree& t) { t.a->SetLocalRotation(Quaternion::Euler(10, 20, 30)); }},
      {"root scaled",
       [](const Tree& t) {
         t.a->SetLocalScale({2, 0.5f, 1});
       }},
      {"middle turned by angles",
       [](const Tree& t) {
         t.b->SetLocalEulerAngles({0, 0, 45});
       }},
      {"leaf moved in the world",
       [](const Tree& t) {
         // Has to be turned into a local position through three ancestors that are themselves
         // moved, turned and scaled.
         t.d->SetPosition({7, 7, 7});
       }},
      {"middle turned in the world",
       [](const Tree& t) { t.c->SetRotation(Quaternion::Euler(0, 90, 0)); }},
      {"middle translated",
       [](const Tree& t) {
         t.b->Translate({1, 0, 0});
       }},
      {"middle translated in the world",
       [](const Tree& t) {
         // The offset is along the world axes, although b is itself turned by 90 degrees.
         t.b->Translate({0, 2, 0}, Space::World);
       }},
      {"middle rotated",
       [](const Tree& t) {
         t.b->Rotate({0, 0, 30});
       }},
      {"middle rotated in the world",
       [](const Tree& t) {
         t.c->Rotate({30, 0, 0}, Space::World);
       }},
      {"middle looks at a point",
       [](const Tree& t) {
         t.b->LookAt({0, 10, 0});
       }},
      {"middle moved under another, placement kept",
       [](const Tree& t) { t.b->SetParent(t.other); }},
      {"middle moved under another, local kept",
       [](const Tree& t) { t.b->SetParent(t.other, false); }},
      {"middle made a root, local kept", [](const Tree& t) { t.c->SetParent(nullptr, false); }},
      {"root moved under another", [](const Tree& t) { t.a->SetParent(t.other, false); }},
      {"another root moved: nothing of ours",
       [](const Tree& t) {
         // Changes a tree that a does not belong to, so the chain has to keep its placement while
         // other gets a new one.
         t.other->SetLocalPosition({9, 0, 0});
       }},
      {"reordered: nothing moves", [](const Tree& t) { t.c->SetAsFirstSibling(); }},
  };
  for (const Case& k : cases) {
    // Builds a new tree for every case, so the changes do not add up and a failure points to one
    // kind of change.
    GameObject* a = GameObject::Create("a");
    // The members c and d start as null because they are created under t.b, which exists only
    // after this line.
    Tree t{a->transform(), GameObject::Create("b", a->transform())->transform(), nullptr, nullptr,
           GameObject::Create("other")->transform()};
    // Made before c, so that c is the second child and moving it to the front is a real reorder.
    GameObject::Create("sibling", t.b);
    t.c = GameObject::Create("c", t.b)->transform();
    t.d = GameObject::Create("d", t.c)->transform();
    // With these values c sits at (10, 2, 0) and d at (8, 2, 0): d's (0, 1, 0) is (1, 1, 0) in b,
    // doubles to (2, 2, 0), turns to (-2, 2, 0) and is moved by 10. Turn and scale in the middle
    // make a wrong order of steps visible.
    t.a->SetLocalPosition({10, 0, 0});
    t.b->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    t.b->SetLocalScale({2, 2, 2});
    t.c->SetLocalPosition({1, 0, 0});
    t.d->SetLocalPosition({0, 1, 0});
    t.other->SetLocalPosition({-5, 3, 0});
    t.other->SetLocalRotation(Quaternion::Euler(0, 0, -30));
    // Proves the starting tree and also fills the caches. Without this pass the reads after the
    // change would be worked out afresh and could not be stale.
    for (Transform* x : {t.a, t.b, t.c, t.d, t.other}) ExpectPlacedAsReference(x, "before");
    k.change(t);
    for (Transform* x : {t.a, t.b, t.c, t.d, t.other}) ExpectPlacedAsReference(x, k.what);
    while (!world.runtime.roots().empty()) Object::DestroyImmediate(world.runtime.roots().front());
  }
  // None of the changes in the table is one that gets refused, so nothing may have been logged.
  EXPECT_TRUE(world.errors.empty());
}

TEST_F(TransformTest, AMovedSubtreeFollowsItsNewParentOnly) {
  GameObject* left = GameObject::Create("left");
  GameObject* right = GameObject::Create("right");
  left->transform()->SetLocalPosition({10, 0, 0});
  right->transform()->SetLocalPosition({-10, 0, 0});
  GameObject* child = GameObject::Create("child", left->transform());
  GameObject* grandchild = GameObject::Create("grandchild", child->transform());
  grandchild->transform()->SetLocalPosition({0, 1, 0});
  // Also fills the cache two levels below the object that is about to move.
  ExpectNear(grandchild->transform()->position(), {10, 1, 0});

  child->transform()->SetParent(right->transform(), false);
  // The grandchild's own parent is the same as before, yet its place changes, so reparenting has
  // to refresh the whole subtree.
  ExpectNear(grandchild->transform()->position(), {-10, 1, 0});
  left->transform()->SetLocalPosition({100, 0, 0});
  // The former parent moved by 90, but the child is no longer under it and must not follow.
  ExpectNear(grandchild->transform()->position(), {-10, 1, 0});
  right->transform()->SetLocalScale({3, 3, 3});
  // The new parent's scale also stretches the offset: (0, 1, 0) becomes (0, 3, 0), added to (-10,
  // 0, 0).
  ExpectNear(grandchild->transform()->position(), {-10, 3, 0});
  ExpectNear(grandchild->transform()->lossyScale(), {3, 3, 3});

  // Placement kept: the world position stays, the local one is relative to the new parent.
  child->transform()->SetParent(left->transform());
  ExpectNear(grandchild->transform()->position(), {-10, 3, 0});
  // To stay at x = -10 under a parent at 100, the child took the local x -110. Moving that parent
  // to 0 therefore brings the grandchild to -110.
  left->transform()->SetLocalPosition({0, 0, 0});
  ExpectNear(grandchild->transform()->position(), {-110, 3, 0});
}

// Templates and clones write the reflected fields directly.
TEST_F(TransformTest, FieldsWrittenThroughReflectionMoveTheCachedPlacement) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", parent->transform());
  // Caches the child's position before the parent is written to, so a missed refresh would still
  // read as zero.
  ExpectNear(child->transform()->position(), {0, 0, 0});
  JsonFields reader("test");
  // The field is written on the parent, while the checks below read the child: the write has to
  // reach the descendants' cache and flag just as a setter call would.
  ASSERT_TRUE(
      reader.Read(nlohmann::json::parse(R"({"localPosition": [4, 5, 6]})"), *parent->transform()));
  ExpectNear(child->transform()->position(), {4, 5, 6});
  EXPECT_TRUE(child->transform()->hasChanged());
}

TEST_F(TransformTest, HasChangedIsSetByOwnAndAncestorChangesUntilCleared) {
  GameObject* root = GameObject::Create("root");
  GameObject* mid = GameObject::Create("mid", root->transform());
  GameObject* leaf = GameObject::Create("leaf", mid->transform());
  GameObject* sibling = GameObject::Create("sibling", root->transform());
  Transform* r = root->transform();
  Transform* m = mid->transform();
  Transform* l = leaf->transform();
  Transform* s = sibling->transform();
  // This order gives the digits their meaning: "0110" says that mid and leaf changed, root and
  // sibling did not.
  const std::vector<Transform*> all{r, m, l, s};
  auto flags = [&] {
    std::string out;
    for (Transform* t : all) out += t->hasChanged() ? '1' : '0';
    return out;
  };
  auto clearAll = [&] {
    for (Transform* t : all) t->SetHasChanged(false);
  };
  EXPECT_EQ(flags(), "1111") << "a new object counts as changed";
  clearAll();
  EXPECT_EQ(flags(), "0000");

  struct Case {
    const char* what;
    std::function<void()> change;
    const char* expected;  // root, mid, leaf, sibling
  };
  // The cases run in order on the same four objects and build on each other. Repeating a value
  // needs the scale set just before it, and once mid has moved under the sibling it stays there,
  // so reordering or inserting cases can change what later ones expect.
  const std::vector<Case> cases = {
      {"leaf moved",
       [&] {
         l->SetLocalPosition({1, 0, 0});
       },
       "0010"},
      {"mid turned", [&] { m->SetLocalRotation(Quaternion::Euler(0, 0, 10)); }, "0110"},
      {"root scaled",
       [&] {
         r->SetLocalScale({2, 2, 2});
       },
       "1111"},
      {"the same value again",
       [&] {
         // The scale already has this value, so nothing is marked.
         r->SetLocalScale({2, 2, 2});
       },
       "0000"},
      {"a tiny change",
       [&] {
         // The x value is unchanged and y differs by 1e-7, which still counts. A comparison with a
         // tolerance would lose such steps, and slow movement made of them would never be noticed.
         l->SetLocalPosition({1, 1e-7f, 0});
       },
       "0010"},
      {"sibling moved in the world",
       [&] {
         // Moving through the world position marks the object itself but not its parent, even
         // though the parent's placement is used in the calculation.
         s->SetPosition({0, 5, 0});
       },
       "0001"},
      {"mid moved under the sibling", [&] { m->SetParent(s); }, "0110"},
      {"reordered", [&] { s->SetAsFirstSibling(); }, "0000"},
      {"flag set by hand", [&] { m->SetHasChanged(true); }, "0100"},
      // Active state is not placement.
      {"root deactivated", [&] { root->SetActive(false); }, "0000"},
  };
  for (const Case& k : cases) {
    clearAll();
    k.change();
    EXPECT_EQ(flags(), k.expected) << k.what;
  }

  // A change that finds the subtree already marked must still reach what was cleared since.
  clearAll();
  // Marks all four. Clearing only the leaf then leaves a marked mid above an unmarked leaf, so a
  // walk that stops at the first marked transform would not reach the leaf on the second move.
  r->SetLocalPosition({5, 0, 0});
  l->SetHasChanged(false);
  r->SetLocalPosition({6, 0, 0});
  EXPECT_TRUE(l->hasChanged());
  clearAll();
  r->SetLocalPosition({7, 0, 0});
  m->SetHasChanged(false);  // mid is under the sibling now
  l->SetHasChanged(false);
  // Root keeps its mark from the move before, and the sibling, though already marked, has to pass
  // the change on to mid and leaf, which were cleared in between.
  s->SetLocalPosition({0, 6, 0});
  EXPECT_EQ(flags(), "1111");
}

}  // namespace
}  // namespace engine
