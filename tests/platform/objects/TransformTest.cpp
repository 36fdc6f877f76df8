#include <gtest/gtest.h>

#include "tests/support/objects/EngineTestSupport.h"

namespace engine {
namespace {

class TransformTest : public ::testing::Test {
 protected:
  testing::World world;
};

void ExpectNear(const Vector3& a, const Vector3& b) {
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

  ExpectNear(child->transform()->position(), {10, 2, 0});
  ExpectNear(parent->transform()->TransformPoint({0, 1, 0}), {8, 0, 0});
  ExpectNear(parent->transform()->InverseTransformPoint({8, 0, 0}), {0, 1, 0});
  ExpectNear(child->transform()->lossyScale(), {2, 2, 2});
  Vector3 viaMatrix = child->transform()->localToWorldMatrix().MultiplyPoint({0, 0, 0});
  ExpectNear(viaMatrix, child->transform()->position());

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
  ExpectNear(b->transform()->localPosition(), {-4, -4, 0});

  GameObject* c = GameObject::Create("c");
  c->transform()->SetLocalPosition({1, 1, 0});
  c->transform()->SetParent(a->transform(), false);
  ExpectNear(c->transform()->position(), {6, 6, 0});

  EXPECT_EQ(world.runtime.roots().size(), 1u);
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
  panel->SetActive(false);

  EXPECT_EQ(root->transform()->Find("Panel/Label"), label->transform());
  EXPECT_EQ(root->transform()->Find("Panel/Label/Deep"), deep->transform());
  EXPECT_EQ(root->transform()->Find("Panel/Missing"), nullptr);
  EXPECT_EQ(root->transform()->Find("Label"), nullptr) << "a path names direct children";
  EXPECT_EQ(root->transform()->FindDeep("Deep"), deep->transform()) << "inactive ones included";

  EXPECT_EQ(icon->transform()->GetSiblingIndex(), 1);
  icon->transform()->SetAsFirstSibling();
  EXPECT_EQ(panel->transform()->GetChild(0), icon->transform());
  EXPECT_EQ(panel->transform()->GetChild(5), nullptr);
  EXPECT_TRUE(deep->transform()->IsChildOf(root->transform()));
  EXPECT_EQ(deep->transform()->root(), root->transform());
}

}  // namespace
}  // namespace engine
