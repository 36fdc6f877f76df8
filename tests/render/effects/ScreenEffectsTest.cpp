/*
 * Checks the light fade, the grey screen effect, the camera copy and the render queue list without
 * drawing anything. The fixture installs a render backend that ignores camera draws and appends
 * each copy to a list, so a test renders a camera and then reads which textures and material were
 * used. The pure calculations, fade keys and mask transform, are checked from tables, while the
 * light fade also runs on a live object by stepping the world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/objects/GameObject.h"
#include "platform/objects/Template.h"
#include "platform/render/Animation.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"
#include "render/effects/CameraRender.h"
#include "render/effects/EffectLightsFade.h"
#include "render/effects/Grayness.h"
#include "render/effects/RenderQueueView.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos {
namespace {

// Records every copy with its ends and the material it went through.
struct BlitRecord {
  // These pointers serve for identity checks. A temporary texture may already be released when a
  // test reads the record, so do not dereference them.
  const engine::Texture* source;
  const engine::RenderTexture* destination;
  const engine::Material* material;
};

class BlitRecorder final : public engine::RenderBackend {
 public:
  std::vector<BlitRecord>* blits;
  // The render system owns this backend but the fixture owns the list, so the list must be alive
  // whenever a copy is made.
  explicit BlitRecorder(std::vector<BlitRecord>* out) : blits(out) {}
  void DrawCamera(const engine::CameraDraw&) override {}
  void Blit(const engine::Texture* s, engine::RenderTexture* d,
            const engine::Material* m) override {
    blits->push_back({s, d, m});
  }
};

class ScreenEffectsTest : public ::testing::Test {
 protected:
  // Members are constructed before this body runs, so the world is up and the list exists when the
  // backend takes its address.
  ScreenEffectsTest() {
    engine::RenderSystem::Get().SetBackend(std::make_unique<BlitRecorder>(&blits));
  }
  engine::GameObject* Instantiate(const std::string& json) {
    auto t = engine::Template::Parse(json, "test");
    return t ? t->Instantiate() : nullptr;
  }

  engine::testing::World world;
  std::vector<BlitRecord> blits;
};

TEST_F(ScreenEffectsTest, TheLightFadeKeysFollowTheClampedTimes) {
  struct Case {
    float total, in, out;
    std::vector<std::pair<float, float>> keys;
  };
  // The fade-out starts at total - out: 1 - 0.4 = 0.6 in the first row. Each time is first clamped
  // to 0..total, so in -1 and out 3 become 0 and 1, leaving a pure fall from 2. Two zero times
  // give no keys at all.
  const Case cases[] = {
      {1, 0.3f, 0.4f, {{0, 0}, {0.3f, 2}, {0.6f, 2}, {1, 0}}},
      // The fade-in ends where the fade-out starts: one key between them.
      {1, 0.5f, 0.5f, {{0, 0}, {0.5f, 2}, {1, 0}}},
      // Together too long: the fade-in goes.
      {1, 0.7f, 0.6f, {{0.4f, 2}, {1, 0}}},
      {1, 0, 0, {}},
      {1, -1, 3, {{0, 2}, {1, 0}}},
      {2, 5, 0, {{0, 0}, {2, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.total << " " << c.in << " " << c.out);
    std::vector<engine::Keyframe> keys = EffectLightsFade::FadeKeys(c.total, c.in, c.out, 2);
    // The sizes must match before the loop indexes both lists.
    ASSERT_EQ(keys.size(), c.keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
      EXPECT_NEAR(keys[i].time, c.keys[i].first, 1e-5);
      EXPECT_NEAR(keys[i].value, c.keys[i].second, 1e-5);
    }
  }
  // The shared key leaves with the fade-out's slope.
  std::vector<engine::Keyframe> joined = EffectLightsFade::FadeKeys(1, 0.5f, 0.5f, 2);
  // Tangents are value per second: a rise of 2 over 0.5 s gives 4, and the fall gives -4.
  EXPECT_NEAR(joined[1].inTangent, 4, 1e-4);
  EXPECT_NEAR(joined[1].outTangent, -4, 1e-4);
}

TEST_F(ScreenEffectsTest, ALightFadePlaysOnItsLightOnlyWhereItCan) {
  engine::GameObject* go = Instantiate(R"({"name": "Fx", "components": [
    {"type": "Light", "fields": {"intensity": 2}},
    {"type": "EffectLightsFade", "fields": {"totalTime": 1, "fadeInTime": 0.3,
                                            "fadeOutTime": 0.4}}]})");
  ASSERT_NE(go, nullptr);
  auto* light = go->GetComponent<engine::Light>();
  auto* animation = go->GetComponent<engine::Animation>();
  ASSERT_NE(animation, nullptr);
  ASSERT_NE((*animation)[EffectLightsFade::kClipName], nullptr);
  world.Steps(9, 0.05);  // 0.45 s: at the peak
  EXPECT_NEAR(light->intensity, 2, 1e-3);
  world.Steps(3, 0.05);  // 0.6 s: the fade-out starts
  world.Steps(2, 0.05);  // 0.7 s
  // The fall from 2 to 0 takes 0.4 s, so 0.1 s into it the value is 2 - 0.5 = 1.5.
  EXPECT_NEAR(light->intensity, 1.5f, 0.05f);

  // No light, or an animation already there: nothing is built.
  engine::GameObject* dark =
      Instantiate(R"({"name": "Dark", "components": [{"type": "EffectLightsFade"}]})");
  EXPECT_EQ(dark->GetComponent<engine::Animation>(), nullptr);
  engine::GameObject* animated = Instantiate(R"({"name": "Own", "components": [
    {"type": "Light"}, {"type": "Animation"}, {"type": "EffectLightsFade"}]})");
  EXPECT_EQ(animated->GetComponent<engine::Animation>()->GetClipCount(), 0);
  EXPECT_TRUE(world.errors.empty());
}

TEST_F(ScreenEffectsTest, TheGreyMaskScalesAboutTheScreenCentreByRange) {
  struct Case {
    float range;
    engine::Vector4 st;
  };
  // The scale runs from 8 at range 0 to 0.2 at range 1, and larger ranges are clamped. At range 0
  // the x scale is also multiplied by the aspect, 8 * 16 / 9 = 128 / 9. The offset is 0.5 - scale
  // / 2, which keeps the centre fixed: 0.5 * 0.2 + 0.4 = 0.5.
  const Case cases[] = {
      {0, {128.0f / 9, 8, 0.5f - 64.0f / 9, -3.5f}},
      {1, {0.2f, 0.2f, 0.4f, 0.4f}},
      {3, {0.2f, 0.2f, 0.4f, 0.4f}},
      {0.5f, {4.1f, 4.1f, 0.5f - 2.05f, 0.5f - 2.05f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range);
    // The halfway row uses aspect 1, so both axes get the plain midpoint (8 + 0.2) / 2 = 4.1.
    engine::Vector4 st = Grayness::ClipTransform(c.range == 0.5f ? 1 : 16.0f / 9, c.range);
    EXPECT_NEAR(st.x, c.st.x, 1e-4);
    EXPECT_NEAR(st.y, c.st.y, 1e-4);
    EXPECT_NEAR(st.z, c.st.z, 1e-4);
    EXPECT_NEAR(st.w, c.st.w, 1e-4);
  }
}

TEST_F(ScreenEffectsTest, TheGreyEffectDrawsThroughItsMaskAndSwitchesWithItsCamera) {
  engine::GameObject* shown = engine::GameObject::Create("Shown");
  shown->AddComponent<engine::Camera>()->SetEnabled(false);
  engine::GameObject* cam = engine::GameObject::Create("Cam");
  auto* camera = cam->AddComponent<engine::Camera>();
  auto* grey = cam->AddComponent<Grayness>();
  grey->camera = engine::Ref<engine::Camera>(shown->GetComponent<engine::Camera>());
  world.Step();
  ASSERT_NE(grey->mat(), nullptr);
  EXPECT_EQ(grey->mat()->shader()->name, "Hidden/Grayness");
  // Drops any copies made during the step above, so the count below belongs to one Render call.
  blits.clear();
  int temporaries = engine::RenderTexture::temporaryCount();
  camera->Render();
  // The image goes through the grey material into an intermediate texture and from there to the
  // screen. The unchanged temporary count below shows that the intermediate is given back.
  ASSERT_EQ(blits.size(), 2u);
  EXPECT_EQ(blits[0].material, grey->mat().get());
  EXPECT_EQ(blits[1].source, blits[0].destination);
  EXPECT_EQ(blits[1].destination, nullptr);  // the screen
  EXPECT_EQ(engine::RenderTexture::temporaryCount(), temporaries);
  engine::Vector4 st = grey->mat()->GetVector(Grayness::kMaskTransform);
  EXPECT_NEAR(st.x, 128.0f / 9, 1e-4);

  // Open switches the effect itself and the object of the camera it refers to, not the object it
  // sits on.
  grey->Open(false);
  EXPECT_FALSE(grey->enabled());
  EXPECT_FALSE(shown->activeSelf());
  blits.clear();
  camera->Render();
  EXPECT_TRUE(blits.empty());
  grey->Open(true);
  EXPECT_TRUE(shown->activeSelf());
}

TEST_F(ScreenEffectsTest, ACameraCopyKeepsTheImageAndPassesItOn) {
  engine::GameObject* cam = engine::GameObject::Create("Cam");
  auto* camera = cam->AddComponent<engine::Camera>();
  auto* copy = cam->AddComponent<CameraRender>();
  camera->Render();
  ASSERT_EQ(blits.size(), 1u);  // without a texture, only passed on
  blits.clear();
  engine::RenderTexture* kept = engine::RenderTexture::GetTemporary(64, 64);
  copy->texture = kept;
  camera->Render();
  ASSERT_EQ(blits.size(), 2u);
  EXPECT_EQ(blits[0].destination, kept);
  EXPECT_EQ(blits[1].destination, nullptr);
  // Both copies read the camera's image, so what reaches the screen does not depend on the kept
  // texture's size.
  EXPECT_EQ(blits[0].source, blits[1].source);
  engine::RenderTexture::ReleaseTemporary(kept);
}

TEST_F(ScreenEffectsTest, TheQueueViewListsEveryRendererAndMaterialBelowIt) {
  engine::GameObject* root = engine::GameObject::Create("Root");
  auto* view = root->AddComponent<RenderQueueView>();
  auto* a =
      engine::GameObject::Create("A", root->transform())->AddComponent<engine::MeshRenderer>();
  auto* b =
      engine::GameObject::Create("B", root->transform())->AddComponent<engine::MeshRenderer>();
  // An inactive renderer must still be listed.
  b->gameObject()->SetActive(false);
  auto m = engine::Material::Create("Unlit/Texture");
  m->SetRenderQueue(2500);
  // The empty slot keeps its place in the list and reports -1, so entries line up with material
  // slots.
  a->SetSharedMaterials({m, nullptr});
  b->SetSharedMaterial(engine::Material::Create("Unlit/Transparent"));
  view->ResetRenderQueue();
  ASSERT_EQ(view->renderQueues.size(), 2u);
  EXPECT_EQ(view->renderQueues[0].renderer.get(), a);
  ASSERT_EQ(view->renderQueues[0].rendermats.size(), 2u);
  EXPECT_EQ(view->renderQueues[0].rendermats[0].renderqueue, 2500);
  EXPECT_EQ(view->renderQueues[0].rendermats[1].renderqueue, -1);
  EXPECT_EQ(view->renderQueues[1].renderer.get(), b);
  EXPECT_EQ(view->renderQueues[1].rendermats[0].renderqueue, 3000);
  // A second reset must replace the list, not append to it.
  view->ResetRenderQueue();
  EXPECT_EQ(view->renderQueues.size(), 2u);
}

}  // namespace
}  // namespace varnos
