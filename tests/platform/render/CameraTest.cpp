/*
 * Checks camera projection, the choice of main camera, temporary render textures and the image
 * hooks that run after a camera has drawn. The projection tests compare points with corners
 * computed from view size and aspect. The hook tests let components note what they receive during
 * a Step or Render, then read the recorded blits and the number of live temporaries to see that
 * intermediate textures were given back.
 */
#include <gtest/gtest.h>

#include "platform/base/Plane.h"
#include "platform/objects/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/RecordingRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace engine {
namespace {

// Tolerance per component, wide enough for float rounding in a projection and its inverse.
constexpr float kEps = 1e-3f;

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, kEps);
  EXPECT_NEAR(a.y, b.y, kEps);
  EXPECT_NEAR(a.z, b.z, kEps);
}

TEST(Camera, OrthographicScreenWorldAndRays) {
  testing::World w;
  RenderSystem::Get().SetScreenSize(800, 400);
  GameObject* go = GameObject::Create("cam");
  go->transform()->SetPosition({10, 20, -10});
  auto* c = go->AddComponent<Camera>();
  c->SetOrthographic(true);
  // The size is half the view's height. With aspect 800 / 400 = 2 the view is 20 by 10 around (10,
  // 20), so it runs from (0, 15) to (20, 25). A depth of 10 from z = -10 lands on z = 0.
  c->SetOrthographicSize(5);
  EXPECT_FLOAT_EQ(c->aspect(), 2.0f);
  ExpectNear(c->ScreenToWorldPoint({0, 0, 10}), {0, 15, 0});
  ExpectNear(c->ScreenToWorldPoint({800, 400, 10}), {20, 25, 0});
  ExpectNear(c->WorldToScreenPoint({10, 20, 0}), {400, 200, 10});
  ExpectNear(c->WorldToViewportPoint({20, 25, 0}), {1, 1, 10});
  // A ray through the bottom-left corner meets the ground plane z = 0 at the view's corner.
  Ray ray = c->ScreenPointToRay({0, 0, 0});
  float enter = 0;
  // Raycast fills in the distance along the ray, which GetPoint then turns into the meeting point.
  ASSERT_TRUE(Plane(Vector3(0, 0, 1), Vector3()).Raycast(ray, enter));
  ExpectNear(ray.GetPoint(enter), {0, 15, 0});
  ExpectNear(ray.direction, {0, 0, 1});
}

TEST(Camera, PerspectiveRoundTripsAndTargetsSetThePixelSize) {
  testing::World w;
  GameObject* go = GameObject::Create("cam");
  auto* c = go->AddComponent<Camera>();
  c->SetFieldOfView(90);
  RenderTexture* t = RenderTexture::GetTemporary(256, 128, 32);
  // From here the aspect comes from the texture, 256 / 128 = 2, and not from the screen.
  c->SetTargetTexture(t);
  EXPECT_EQ(c->pixelWidth(), 256);
  EXPECT_FLOAT_EQ(c->aspect(), 2.0f);
  // fov 90: the view's half height equals the distance.
  ExpectNear(c->ViewportToWorldPoint({1, 1, 3}), {6, 3, 3});
  // An off-centre point with a negative part, so a swapped axis or sign in either direction would
  // show.
  Vector3 p{1.5f, -0.5f, 7};
  ExpectNear(c->ViewportToWorldPoint(c->WorldToViewportPoint(p)), p);
  Ray r = c->ViewportPointToRay({0.5f, 0.5f, 0});
  ExpectNear(r.direction, {0, 0, 1});
  // An explicit aspect wins over the target's own 2:1.
  c->SetAspect(1);
  EXPECT_FLOAT_EQ(c->aspect(), 1.0f);
  RenderTexture::ReleaseTemporary(t);
  EXPECT_EQ(c->targetTexture(), nullptr);  // released targets are cleared
}

TEST(Camera, MainCameraAndAllCameras) {
  testing::World w;
  auto* a = GameObject::Create("a")->AddComponent<Camera>();
  auto* b = GameObject::Create("b")->AddComponent<Camera>();
  a->SetDepth(3);
  b->SetDepth(1);
  // With no camera marked as main, the one with the lowest depth is chosen.
  EXPECT_EQ(Camera::main(), b);
  a->SetMainCamera(true);
  EXPECT_EQ(Camera::main(), a);
  // The mark counts only while the camera is enabled; without it the choice falls back to b.
  a->SetEnabled(false);
  EXPECT_EQ(Camera::main(), b);
  EXPECT_EQ(Camera::allCamerasCount(), 1);
}

TEST(RenderTextures, TemporariesAreCountedReleasedOnceAndDepthsChecked) {
  testing::World w;
  struct Case {
    int depth, expected;
  };
  // Depths go up to the next of 0, 16 and 32: 8 becomes 16, 24 becomes 32, and a negative value
  // becomes 0.
  for (Case k : {Case{0, 0}, Case{16, 16}, Case{32, 32}, Case{24, 32}, Case{8, 16}, Case{-4, 0}}) {
    RenderTexture* t = RenderTexture::GetTemporary(64, 64, k.depth);
    EXPECT_EQ(t->depth(), k.expected) << k.depth;
    EXPECT_TRUE(t->temporary());
    RenderTexture::ReleaseTemporary(t);
  }
  RenderTexture* a = RenderTexture::GetTemporary(512, 512, 16);
  RenderTexture* b = RenderTexture::GetTemporary(1024, 1024, 32);
  // Exactly two also shows that the textures from the loop above were all given back.
  EXPECT_EQ(RenderTexture::temporaryCount(), 2);
  RenderTexture::ReleaseTemporary(a);
  EXPECT_EQ(RenderTexture::temporaryCount(), 1);
  // Cleared so that the size below counts nothing but the second release.
  w.errors.clear();
  RenderTexture::ReleaseTemporary(a);  // twice: logged, nothing else
  EXPECT_EQ(w.errors.size(), 1u);
  RenderTexture::ReleaseTemporary(b);
  EXPECT_EQ(RenderTexture::temporaryCount(), 0);
}

class Copier final : public Component, public ImageEffect {
  ENGINE_COMPONENT(Copier, Component)
 public:
  int calls = 0;
  int sourceWidth = 0;
  // A hook has to write the destination itself; the Blit here is what passes the picture on.
  void OnRenderImage(RenderTexture* source, RenderTexture* destination) override {
    ++calls;
    sourceWidth = source->width();
    Graphics::Blit(source, destination);
  }
};

TEST(Camera, ImageHookGetsEachRenderAndItsSourceIsReleased) {
  testing::World w;
  GameObject* go = GameObject::Create("cam");
  auto* c = go->AddComponent<Camera>();
  auto* hook = go->AddComponent<Copier>();
  RenderTexture* t = RenderTexture::GetTemporary(300, 200, 0);
  c->SetTargetTexture(t);
  // The frame renders the enabled camera once and Render adds a second time, hence two calls and
  // two blits.
  w.Step();
  c->Render();
  EXPECT_EQ(hook->calls, 2);
  EXPECT_EQ(hook->sourceWidth, 300);
  EXPECT_EQ(RenderSystem::Get().recording()->blits(), 2);
  // The one left is the test's own target, so the source made for each render has been released.
  EXPECT_EQ(RenderTexture::temporaryCount(), 1);
}

// Notes what it was handed; may switch another hook off while it runs.
class Passer final : public Component, public ImageEffect {
  ENGINE_COMPONENT(Passer, Component)
 public:
  RenderTexture* source = nullptr;
  RenderTexture* destination = nullptr;
  Component* switchOff = nullptr;
  // Draws nothing, so a blit counted in the test below cannot come from the hooks.
  void OnRenderImage(RenderTexture* from, RenderTexture* to) override {
    source = from;
    destination = to;
    if (switchOff) switchOff->SetEnabled(false);
  }
};

TEST(Camera, ImageHooksChainAndTheLastWritesTheTarget) {
  testing::World w;
  GameObject* go = GameObject::Create("cam");
  auto* c = go->AddComponent<Camera>();
  auto* first = go->AddComponent<Passer>();
  auto* second = go->AddComponent<Passer>();
  RenderTexture* target = RenderTexture::GetTemporary(64, 32, 0);
  c->SetTargetTexture(target);
  w.Step();
  ASSERT_NE(first->destination, nullptr);
  EXPECT_NE(first->source, first->destination);
  // What the first hook writes is what the second reads. That texture has been released by now, so
  // the pointers are compared but not followed.
  EXPECT_EQ(second->source, first->destination);
  EXPECT_EQ(second->destination, target);
  EXPECT_EQ(RenderTexture::temporaryCount(), 1);
  // Cut short, the chain's picture is still copied where the camera draws.
  first->switchOff = second;
  // Taken before the step because the recording's blit count keeps growing across frames.
  int blits = RenderSystem::Get().recording()->blits();
  w.Step();
  // The first hook got its destination while the second was still enabled, so it wrote to an
  // intermediate texture. One extra blit brings that to the target.
  EXPECT_NE(first->destination, target);
  EXPECT_EQ(RenderSystem::Get().recording()->blits(), blits + 1);
  EXPECT_EQ(RenderTexture::temporaryCount(), 1);
}

}  // namespace
}  // namespace engine
