/*
 * Checks what each camera draws and in which order by reading the records of the recording back
 * end. Helpers build an orthographic camera and named quads; a Step renders the frame, and the
 * names of the recorded draws are compared with the expected list. Sorting, layers and enabled
 * states are set before the Step, because the records describe the state at render time. The last
 * test replaces the back end and counts the draws itself.
 */
#include <gtest/gtest.h>

#include "platform/objects/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/RecordingRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/VisibilityListener.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace engine {
namespace {

// One unit wide around the origin, so an object's position is the centre of what it covers.
std::shared_ptr<Mesh> Quad() {
  auto m = std::make_shared<Mesh>("quad");
  m->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}});
  m->SetTriangles({0, 2, 1, 1, 2, 3});
  return m;
}

// From z = -10 the camera looks along +z at objects near z = 0 and sees 5 units up and down.
Camera* OrthoCamera(const char* name, float depth, float z = -10) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetPosition({0, 0, z});
  auto* c = go->AddComponent<Camera>();
  c->SetOrthographic(true);
  c->SetOrthographicSize(5);
  c->SetDepth(depth);
  return c;
}

// No material is set, so the renderer sorts with the default queue unless a test assigns one.
MeshRenderer* MeshAt(const char* name, Vector3 p, int order) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetPosition(p);
  go->AddComponent<MeshFilter>()->SetSharedMesh(Quad());
  auto* r = go->AddComponent<MeshRenderer>();
  r->SetSortingOrder(order);
  return r;
}

// Reads the names through the recorded renderers, so they must still exist when this is called.
std::vector<std::string> Names(const RecordingRenderBackend::CameraRecord& r) {
  std::vector<std::string> out;
  for (const auto& d : r.draws) out.push_back(d.renderer->gameObject()->name());
  return out;
}

class Watcher final : public Component, public VisibilityListener {
  ENGINE_COMPONENT(Watcher, Component)
 public:
  std::vector<std::string> calls;
  void OnBecameVisible() override { calls.push_back("visible"); }
  void OnBecameInvisible() override { calls.push_back("invisible"); }
};

TEST(DrawOrder, MixedSceneSortsByLayerThenOrderThenQueueThenFirstEnabled) {
  testing::World w;
  // The position in this list is the rank: Default draws first, then Map, then Top.
  RenderSystem::Get().SetSortingLayers({"Default", "Map", "Top"});
  Camera* cam = OrthoCamera("cam", 0);
  MeshRenderer* tile = MeshAt("tile", {0, 0, 0}, 5);
  MeshRenderer* wall = MeshAt("wall", {1, 0, 0}, -3);
  MeshRenderer* twin = MeshAt("twin", {1, 1, 0}, -3);
  GameObject* fx = GameObject::Create("fx");
  fx->AddComponent<ParticleSystem>();
  // Same order as wall and twin, so the material's queue has to decide between them.
  fx->AddComponent<ParticleSystemRenderer>()->SetSortingOrder(-3);
  fx->GetComponent<ParticleSystemRenderer>()->SetSharedMaterial(
      Material::Create("Particles/Additive"));
  wall->SetSharedMaterial(Material::Create("Unlit/Texture"));
  GameObject* actor = GameObject::Create("actor");
  // Gets no mesh and no material, and is still expected among the draws.
  actor->AddComponent<SkinnedMeshRenderer>()->SetSortingOrder(100);
  MeshRenderer* hud = MeshAt("hud", {0, 0, 0}, -100);
  hud->SetSortingLayerName("Top");
  // The layer outranks the order: ground with 1000 in Default comes before tile with 5 in Map, and
  // hud with -100 in Top comes last.
  MeshRenderer* ground = MeshAt("ground", {0, 0, 0}, 1000);
  ground->SetSortingLayerName("Nowhere");  // unknown: sorts as Default
  tile->SetSortingLayerName("Map");
  w.Step();
  auto* rec = RenderSystem::Get().recording();
  // The pointer is null when another back end is in use, so stop here instead of reading through
  // it.
  ASSERT_NE(rec, nullptr);
  const auto* r = rec->Find(cam);
  ASSERT_NE(r, nullptr);
  // wall (queue 2000) and twin (no material: 2000, enabled later) share order -3 ahead of the
  // transparent particles (3000).
  EXPECT_EQ(Names(*r),
            (std::vector<std::string>{"wall", "twin", "fx", "actor", "ground", "tile", "hud"}));
  EXPECT_EQ(r->draws.front().sortingOrder, -3);
  (void)twin;
}

TEST(DrawOrder, CamerasByDepthWithTheirCullingMasksAndViews) {
  testing::World w;
  // Created before the camera that must draw first, so creation order cannot produce the expected
  // result by chance.
  Camera* second = OrthoCamera("second", 5);
  Camera* first = OrthoCamera("first", -1);
  // Keeps layer 8 only, which leaves b. The other camera has the default mask and draws both.
  second->SetCullingMask(1u << 8);
  MeshRenderer* a = MeshAt("a", {0, 0, 0}, 0);
  MeshRenderer* b = MeshAt("b", {0, 0, 0}, 1);
  b->gameObject()->SetLayer(8);
  MeshAt("far", {40, 0, 0}, 0);  // outside both views
  // Behind the cameras, which stand at z = -10 and look the other way.
  MeshAt("behind", {0, 0, -20}, 0);
  w.Step();
  auto cams = RenderSystem::Get().recording()->cameras();
  ASSERT_EQ(cams.size(), 2u);
  EXPECT_EQ(cams[0].camera, first);
  EXPECT_EQ(Names(cams[0]), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(cams[1].camera, second);
  EXPECT_EQ(Names(cams[1]), (std::vector<std::string>{"b"}));
  (void)a;
}

TEST(DrawOrder, DisabledRenderersCamerasAndInactiveObjectsAreNotDrawn) {
  testing::World w;
  Camera* cam = OrthoCamera("cam", 0);
  MeshRenderer* a = MeshAt("a", {0, 0, 0}, 0);
  MeshRenderer* b = MeshAt("b", {0, 0, 0}, 0);
  Camera* off = OrthoCamera("off", 1);
  // A disabled camera leaves no record at all, not an empty one, hence the single entry below.
  off->SetEnabled(false);
  a->SetEnabled(false);
  w.Step();
  auto* rec = RenderSystem::Get().recording();
  ASSERT_EQ(rec->cameras().size(), 1u);
  EXPECT_EQ(Names(*rec->Find(cam)), (std::vector<std::string>{"b"}));
  // Swaps the roles: b goes through its inactive object this time, and a comes back through its
  // own flag.
  b->gameObject()->SetActive(false);
  a->SetEnabled(true);
  w.Step();
  EXPECT_EQ(Names(*rec->Find(cam)), (std::vector<std::string>{"a"}));
}

TEST(DrawOrder, SortingOrderWriteOfTheSameValueIsSkipped) {
  testing::World w;
  MeshRenderer* r = MeshAt("r", {}, 0);
  // Equal to the starting value, so it is not a write. The first 7 counts, the second is skipped,
  // and the total is 1.
  r->SetSortingOrder(0);
  r->SetSortingOrder(7);
  r->SetSortingOrder(7);
  EXPECT_EQ(r->sortingOrder(), 7);
  EXPECT_EQ(r->sortingOrderWrites(), 1);
}

TEST(DrawOrder, VisibilityCallbacksFollowTheViews) {
  testing::World w;
  OrthoCamera("cam", 0);
  MeshRenderer* r = MeshAt("r", {0, 0, 0}, 0);
  auto* watch = r->gameObject()->AddComponent<Watcher>();
  w.Step();
  EXPECT_TRUE(r->isVisible());
  // A second frame in view must add nothing, since the callbacks report changes.
  w.Step();
  // x = 30 is well outside the view.
  r->transform()->SetPosition({30, 0, 0});
  w.Step();
  EXPECT_FALSE(r->isVisible());
  r->transform()->SetPosition({0, 0, 0});
  w.Step();
  // No Step follows: disabling a visible renderer reports it at once.
  r->SetEnabled(false);
  EXPECT_EQ(watch->calls,
            (std::vector<std::string>{"visible", "invisible", "visible", "invisible"}));
}

TEST(DrawOrder, OnDemandRenderAndBackEndSwap) {
  testing::World w;
  Camera* cam = OrthoCamera("cam", 0);
  cam->SetEnabled(false);
  MeshAt("a", {}, 0);
  auto* rec = RenderSystem::Get().recording();
  // Works although the camera is disabled, and the record is marked as made outside the frame.
  cam->Render();
  ASSERT_EQ(rec->cameras().size(), 1u);
  EXPECT_TRUE(rec->cameras()[0].onDemand);
  w.Step();  // a new frame drops it; the disabled camera draws nothing
  EXPECT_TRUE(rec->cameras().empty());

  // The back end is handed over to the render system, so it counts through a pointer to a local
  // that the test can still read.
  struct Counting final : RenderBackend {
    int* draws;
    explicit Counting(int* d) : draws(d) {}
    void DrawCamera(const CameraDraw& d) override {
      *draws += static_cast<int>(d.renderers.size());
    }
  };
  int draws = 0;
  cam->SetEnabled(true);
  RenderSystem::Get().SetBackend(std::make_unique<Counting>(&draws));
  EXPECT_EQ(RenderSystem::Get().recording(), nullptr);
  w.Step();
  // One enabled camera with one mesh in view makes one renderer in a single call.
  EXPECT_EQ(draws, 1);
}

}  // namespace
}  // namespace engine
