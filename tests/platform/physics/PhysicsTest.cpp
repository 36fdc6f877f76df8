/*
 * Checks ray queries and trigger callbacks against colliders placed in a fresh world. Each test
 * creates its World first, then puts objects in it and either casts rays at once or calls Step,
 * since trigger contacts are worked out during a step. Expected distances follow from position,
 * size, scale and rotation, so moving a box means recomputing its numbers.
 */
#include <gtest/gtest.h>

#include "platform/objects/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/TriggerListener.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace engine {
namespace {

// The box is centred on the position, so a face lies half the size away: the default cube at z = 5
// starts at 4.5.
BoxCollider* Box(const char* name, Vector3 at, Vector3 size = {1, 1, 1}, int layer = 0) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetPosition(at);
  go->SetLayer(layer);
  auto* b = go->AddComponent<BoxCollider>();
  b->SetSize(size);
  return b;
}

TEST(Raycast, FirstHitAllHitsDistanceAndLayerMask) {
  testing::World w;
  BoxCollider* near = Box("near", {0, 0, 5});
  // Two units deep around z = 10, so its near face is at 9. Layer 8 is what the mask below
  // selects.
  BoxCollider* far = Box("far", {0, 0, 10}, {2, 2, 2}, 8);
  Box("aside", {5, 0, 5});
  Ray ray({0, 0, 0}, {0, 0, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_EQ(hit.collider, near);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-4);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4);
  auto all = Physics::RaycastAll(ray);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].collider, far);
  EXPECT_NEAR(all[1].distance, 9.0f, 1e-4);
  // Too short, masked out, disabled.
  EXPECT_FALSE(Physics::Raycast(ray, hit, 4.0f));
  // The mask has one bit per layer; bit 8 alone hides the nearer box on layer 0.
  ASSERT_TRUE(Physics::Raycast(ray, hit, Physics::kInfinity, 1u << 8));
  EXPECT_EQ(hit.collider, far);
  near->SetEnabled(false);
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_EQ(hit.collider, far);
}

TEST(Raycast, TurnedScaledBoxesAndMeshes) {
  testing::World w;
  BoxCollider* b = Box("turned", {0, 0, 10});
  b->transform()->SetLocalScale({4, 1, 1});
  // Length 4 turned onto z covers 8 to 12, while x shrinks to -0.5 to 0.5. That gives the hit at 8
  // and the miss for the ray at x = 1.
  b->transform()->SetEulerAngles({0, 90, 0});  // the long side now runs along z
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
  EXPECT_NEAR(hit.distance, 8.0f, 1e-3);
  EXPECT_FALSE(Physics::Raycast(Ray({1, 0, 0}, {0, 0, 1}), hit));
  // Switched off so that the rays below can meet nothing but the mesh.
  b->SetEnabled(false);

  GameObject* go = GameObject::Create("ground");
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices({{-1, -1, 0}, {1, -1, 0}, {-1, 1, 0}, {1, 1, 0}});
  mesh->SetTriangles({0, 2, 1, 1, 2, 3});
  go->AddComponent<MeshCollider>()->SetSharedMesh(mesh);
  go->transform()->SetPosition({0, 0, 3});
  ASSERT_TRUE(Physics::Raycast(Ray({0.5f, 0.5f, 0}, {0, 0, 1}), hit));
  EXPECT_NEAR(hit.distance, 3.0f, 1e-4);
  ASSERT_TRUE(Physics::Raycast(Ray({0.5f, 0.5f, 6}, {0, 0, -1}), hit));  // back face too
  EXPECT_FALSE(Physics::Raycast(Ray({2, 0, 0}, {0, 0, 1}), hit));
}

class Sensor final : public Component, public TriggerListener {
  ENGINE_COMPONENT(Sensor, Component)
 public:
  std::vector<std::string>* log = nullptr;
  // The log pointer is used unchecked, so a test must set it before a step can report a contact.
  void Note(const char* what, Collider* other) {
    log->push_back(gameObject()->name() + " " + what + " " + other->gameObject()->name());
  }
  void OnTriggerEnter(Collider* o) override { Note("enter", o); }
  void OnTriggerStay(Collider* o) override { Note("stay", o); }
  void OnTriggerExit(Collider* o) override { Note("exit", o); }
};

TEST(Triggers, EnterStayExitInOrderAndOnlyWithATrigger) {
  testing::World w;
  std::vector<std::string> log;
  BoxCollider* zone = Box("zone", {0, 0, 0}, {2, 2, 2});
  zone->SetIsTrigger(true);
  zone->gameObject()->AddComponent<Sensor>()->log = &log;
  BoxCollider* hero = Box("hero", {5, 0, 0});
  hero->gameObject()->AddComponent<Sensor>()->log = &log;
  BoxCollider* wall = Box("wall", {5, 0, 0});  // solid against solid: nothing
  wall->gameObject()->AddComponent<Sensor>()->log = &log;
  w.Step();
  EXPECT_TRUE(log.empty());
  // The hero now covers x from 0.5 to 1.5 and overlaps the zone, which ends at 1.
  hero->transform()->SetPosition({1, 0, 0});
  // The first step reports enter, the second stay; the exit comes with the step after the move
  // away. Both sides are told each time, the zone first.
  w.Step();
  w.Step();
  hero->transform()->SetPosition({5, 0, 0});
  w.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"zone enter hero", "hero enter zone", "zone stay hero",
                                           "hero stay zone", "zone exit hero", "hero exit zone"}));
  log.clear();
  hero->transform()->SetPosition({0, 0, 0});
  w.Step();
  hero->SetEnabled(false);  // a disabled collider leaves
  w.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"zone enter hero", "hero enter zone", "zone exit hero",
                                           "hero exit zone"}));
}

}  // namespace
}  // namespace engine
