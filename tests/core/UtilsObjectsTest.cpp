/*
 * Checks the helpers that change scene objects, draw debug lines and stop threads, against live
 * objects in a test world. Objects are built through the fixture's factory, changed through Utils
 * and then read back through their own accessors. Effects that end with a frame, such as destroyed
 * children and debug lines, are checked after the world has stepped. Null arguments are passed on
 * purpose in several places, since the helpers are expected to accept them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "core/Utils.h"
#include "platform/objects/GameObject.h"
#include "platform/render/DebugDraw.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "tests/core/CoreTestSupport.h"

namespace varnos::testing {
namespace {

class UtilsObjectsTest : public CoreTest {
 protected:
  engine::GameObject* Make(const char* name, engine::GameObject* parent = nullptr) {
    return engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
  }
};

TEST_F(UtilsObjectsTest, ParentingResetsThePlacementAndMissingParentsAreHandled) {
  engine::GameObject* parent = Make("Parent");
  parent->transform()->SetLocalPosition({5, 5, 5});
  engine::GameObject* child = Make("Child");
  child->transform()->SetLocalPosition({1, 2, 3});
  child->transform()->SetLocalScale({2, 2, 2});

  // The cast picks the overload, and the two treat null differently: a null GameObject parent
  // changes nothing, while the null Transform further down detaches the child to the scene root.
  Utils::SetTransParent(child, static_cast<engine::GameObject*>(nullptr));
  EXPECT_EQ(child->transform()->parent(), nullptr);
  EXPECT_EQ(child->transform()->localPosition(), engine::Vector3(1, 2, 3));  // left as it was

  // Parenting sets the local position to zero and the scale to one, so the child's earlier (1, 2,
  // 3) and doubled size are lost.
  Utils::SetTransParent(child, parent);
  EXPECT_EQ(child->transform()->parent(), parent->transform());
  EXPECT_EQ(child->transform()->localPosition(), engine::Vector3::zero());
  EXPECT_EQ(child->transform()->localScale(), engine::Vector3::one());

  Utils::SetTransParent(child, static_cast<engine::Transform*>(nullptr));  // to the scene root
  EXPECT_EQ(child->transform()->parent(), nullptr);
  Utils::SetTransParent(static_cast<engine::GameObject*>(nullptr), parent);
}

TEST_F(UtilsObjectsTest, OneCoordinateChangesAtATime) {
  engine::GameObject* parent = Make("Parent");
  parent->transform()->SetLocalPosition({10, 0, 0});
  engine::Transform* t = Make("T", parent)->transform();
  t->SetLocalPosition({1, 2, 3});
  // This sets the world coordinate: with the parent at x = 10, world 4 becomes local 4 - 10 = -6,
  // while y and z stay.
  Utils::SetPositionX(t, 4);
  EXPECT_EQ(t->localPosition(), engine::Vector3(-6, 2, 3));
  Utils::SetLocalPositionZ(t, 9);
  EXPECT_FLOAT_EQ(Utils::GetLocalPositionZ(t), 9);
  EXPECT_FLOAT_EQ(Utils::GetPositionX(t), 4);
  // A null transform is ignored by the setter and read as 0 by the getter.
  Utils::SetLocalPositionY(nullptr, 1);
  EXPECT_FLOAT_EQ(Utils::GetPositionY(nullptr), 0);
}

TEST_F(UtilsObjectsTest, LayersReachActiveObjectsAndRenderersReachAll) {
  engine::GameObject* root = Make("Root");
  engine::GameObject* on = Make("On", root);
  engine::GameObject* off = Make("Off", root);
  auto* hidden = Make("Mesh", off)->AddComponent<engine::MeshRenderer>();
  off->SetActive(false);
  // The inactive branch is skipped, so off keeps layer 0. SetRender and FindTrans do go into it,
  // which is why the renderer below off is still disabled and found.
  Utils::SetLayer(root, 16);
  EXPECT_EQ(root->layer(), 16);
  EXPECT_EQ(on->layer(), 16);
  EXPECT_EQ(off->layer(), 0);
  Utils::SetRender(root, false);
  EXPECT_FALSE(hidden->enabled());
  EXPECT_EQ(Utils::FindTrans(root->transform(), "Mesh"), hidden->transform());
  // The search includes the starting transform itself.
  EXPECT_EQ(Utils::FindTrans(root->transform(), "Root"), root->transform());
  EXPECT_EQ(Utils::FindTrans(root->transform(), "None"), nullptr);

  Utils::SwitchActive(off->transform());
  EXPECT_TRUE(off->activeSelf());
  Utils::DestroyAllChild(root->transform());
  // The child count is read after a step, as destruction is not expected to show before the frame
  // has run.
  world.Step();
  EXPECT_EQ(root->transform()->childCount(), 0);
}

TEST_F(UtilsObjectsTest, BoxesAreKeptInsideTheScreen) {
  // The division is done before the cast, so an odd screen size loses its half pixel here.
  float halfW = static_cast<float>(engine::Screen::width() / 2);
  float halfH = static_cast<float>(engine::Screen::height() / 2);
  struct Case {
    engine::Vector3 point;
    engine::Vector3 expected;
  };
  // The 100 and 50 are distances from the box's centre to its sides. A centre at halfW - 10 would
  // reach 90 past the right edge, so it moves back to halfW - 100. Each axis is limited by itself,
  // and z passes through.
  const Case cases[] = {
      {{0, 0, 7}, {0, 0, 7}},                      // fits
      {{halfW - 10, 0, 0}, {halfW - 100, 0, 0}},   // past the right edge
      {{0, -halfH + 10, 0}, {0, -halfH + 50, 0}},  // past the bottom
      {{halfW, -halfH, 1}, {halfW - 100, -halfH + 50, 1}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Utils::GetPositionInScreen(c.point, 100, 50), c.expected) << c.point.x;
}

TEST_F(UtilsObjectsTest, AnEllipseIsThirtyJoinedDebugLinesThroughItsAxisEnds) {
  Utils::DrawEllipse({1, 2, 5}, 3, 2);
  const auto& lines = engine::DebugDraw::lines();
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(Utils::kEllipseSegments));
  auto near = [](const engine::Vector3& p, const engine::Vector3& q) {
    return (p - q).magnitude() < 1e-4f;
  };
  // The modulo joins the last line's end to the first line's start, which checks that the outline
  // is closed.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_TRUE(near(lines[i].end, lines[(i + 1) % lines.size()].start)) << i;
    // Offsets from the centre (1, 2) are divided by the radii 3 and 2, so a point on the ellipse
    // satisfies dx² + dy² = 1.
    const float dx = (lines[i].start.x - 1) / 3, dy = (lines[i].start.y - 2) / 2;
    EXPECT_NEAR(dx * dx + dy * dy, 1.0f, 1e-4f) << i;
    EXPECT_EQ(lines[i].start.z, 5);
  }
  EXPECT_TRUE(near(lines[0].start, {4, 2, 5}));
  EXPECT_TRUE(near(lines[15].start, {-2, 2, 5}));
  world.Step();
  EXPECT_TRUE(engine::DebugDraw::lines().empty());
}

TEST_F(UtilsObjectsTest, AbortingAThreadStopsItAtItsTokenAndWaitsForIt) {
  std::atomic<bool> ended{false};
  std::jthread worker([&ended](std::stop_token stop) {
    while (!stop.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ended = true;
  });
  // The worker ends because it polls its token; one that never looked at it would keep this call
  // waiting. Since the call joins, ended is already set on return and the thread is no longer
  // joinable.
  Utils::AbortThread(worker);
  EXPECT_TRUE(ended);
  EXPECT_FALSE(worker.joinable());
  // A thread already ended, or never started, is left as it is.
  Utils::AbortThread(worker);
  std::jthread none;
  Utils::AbortThread(none);
}

}  // namespace
}  // namespace varnos::testing
