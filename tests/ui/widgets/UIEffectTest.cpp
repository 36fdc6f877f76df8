/*
 * Hosts particle renderers under a UIEffect widget and checks which material and shader they end
 * up with as the widget moves between panels. A renderer is picked up only after UpdateUIEffect,
 * and the tests step the world before they read its material. The fixture keeps two panels, the
 * inherited one that the widget starts under and a clipping one, and MoveTo takes the widget from
 * one to the other. Under the clipping panel a particle shader is swapped for its hidden
 * counterpart, and it comes back when the widget leaves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "tests/ui/widgets/WidgetTestSupport.h"
#include "ui/widgets/UIEffect.h"

namespace varnos::testing {
namespace {

class UIEffectTest : public WidgetTest {
 protected:
  UIEffectTest() {
    clipping = engine::GameObject::Create("Clip")->AddComponent<engine::WidgetPanel>();
    clipping->SetClipping(engine::PanelClipping::SoftClip);
    // Centre (10, 20) and size 200 x 100; the clip range expected in the last test is worked out
    // from these numbers.
    clipping->SetBaseClipRegion({10, 20, 200, 100});
    clipping->SetClipSoftness({0, 0});
    effect = engine::GameObject::Create("Effect", Root())->AddComponent<UIEffect>();
  }
  engine::MeshRenderer* Hosted(const char* shader) {
    auto* r = engine::GameObject::Create("Particle", effect->transform())
                  ->AddComponent<engine::MeshRenderer>();
    r->SetSharedMaterial(engine::Material::Create(shader));
    return r;
  }
  // Re-parents the widget; the toolkit finds the new panel when the widget is enabled again.
  void MoveTo(engine::Transform* parent) {
    effect->transform()->SetParent(parent, false);
    effect->gameObject()->SetActive(false);
    effect->gameObject()->SetActive(true);
    world.Step();
  }
  static std::string ShaderOf(engine::Renderer* r) {
    return std::string(r->sharedMaterial()->shader()->name);
  }

  engine::WidgetPanel* clipping = nullptr;
  UIEffect* effect = nullptr;
};

TEST_F(UIEffectTest, MovingBetweenPanelsKeepsSwitchingShaders) {
  engine::MeshRenderer* r = Hosted("Particles/Additive");
  effect->UpdateUIEffect(nullptr);
  world.Step();
  EXPECT_EQ(ShaderOf(r), "Particles/Additive");
  // The name marks a copy made for hosting: the renderer no longer holds the material that Hosted
  // gave it.
  EXPECT_EQ(r->sharedMaterial()->name(), "_newCopy");

  // The second round shows that a switch still works after both variants have been in use once.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    MoveTo(clipping->transform());
    EXPECT_EQ(ShaderOf(r), "Hidden/Particles/Additive 1");
    MoveTo(Root());
    EXPECT_EQ(ShaderOf(r), "Particles/Additive");
  }
  // Four moves leave a single entry, so a change of panel does not host the renderer again.
  ASSERT_EQ(effect->mRender.size(), 1u);
  EXPECT_NE(effect->mRender[0].mClipMat, effect->mRender[0].mNormalMat);
}

TEST_F(UIEffectTest, EffectAddedLaterIsHostedAfterTheRebuildWithTheWidgetsQueue) {
  // This step runs before the renderer exists, so the later ones show that stepping alone does not
  // pick it up.
  world.Step();
  engine::MeshRenderer* r = Hosted("Particles/Alpha Blended");
  auto original = r->sharedMaterial();
  world.Step();
  EXPECT_EQ(r->sharedMaterial(), original);
  EXPECT_TRUE(effect->mRender.empty());

  effect->UpdateUIEffect(nullptr);
  world.Step();
  ASSERT_EQ(effect->mRender.size(), 1u);
  EXPECT_EQ(r->sharedMaterial()->name(), "_newCopy");
  ASSERT_NE(effect->drawCall(), nullptr);
  EXPECT_EQ(r->sharedMaterial()->renderQueue(), effect->drawCall()->renderQueue());
  EXPECT_FALSE(r->sharedMaterial()->HasProperty("_ClipRange0"));

  // A changed queue has to reach the hosted material without another call to UpdateUIEffect.
  panel->startingRenderQueue = 3500;
  world.Step();
  world.Step();
  EXPECT_EQ(effect->drawCall()->renderQueue(), 3500);
  EXPECT_EQ(r->sharedMaterial()->renderQueue(), 3500);
  EXPECT_EQ(effect->lastRenderQueue, 3500);
}

TEST_F(UIEffectTest, ShaderOutsideTheTableKeepsItsShaderInBothVariants) {
  engine::MeshRenderer* r = Hosted("Unlit/Transparent");
  effect->UpdateUIEffect(nullptr);
  world.Step();
  EXPECT_EQ(ShaderOf(r), "Unlit/Transparent");
  MoveTo(clipping->transform());
  EXPECT_EQ(ShaderOf(r), "Unlit/Transparent");
}

// The widget's own panel does not clip and is turned by -30 degrees under the clipping one: the
// clipping panel's range, its softness (none: sharpness 1000) and the angle between them are
// written.
TEST_F(UIEffectTest, ClipValuesComeFromTheNearestClippingPanel) {
  engine::WidgetPanel* inner = engine::GameObject::Create("Inner", clipping->transform())
                                   ->AddComponent<engine::WidgetPanel>();
  inner->transform()->SetLocalEulerAngles({0, 0, -30});
  engine::MeshRenderer* r = Hosted("Particles/Additive");
  effect->UpdateUIEffect(nullptr);
  MoveTo(inner->transform());
  world.Step();
  EXPECT_EQ(ShaderOf(r), "Hidden/Particles/Additive 1");
  engine::Vector4 range = r->sharedMaterial()->GetVector("_ClipRange0");
  // The offset is minus the clip centre over half the clip size: -10 / 100 = -0.1 and -20 / 50 =
  // -0.4.
  EXPECT_FLOAT_EQ(range.x, -10.0f / 100);
  EXPECT_FLOAT_EQ(range.y, -20.0f / 50);
  EXPECT_FLOAT_EQ(range.z, static_cast<float>(engine::Screen::width()) / 200);
  EXPECT_FLOAT_EQ(range.w, static_cast<float>(engine::Screen::height()) / 100);
  engine::Vector4 args = r->sharedMaterial()->GetVector("_ClipArgs0");
  EXPECT_FLOAT_EQ(args.x, 1000);
  EXPECT_FLOAT_EQ(args.y, 1000);
  // The factor turns degrees into radians, giving about -0.5 here and 0.866 for the cosine; the
  // sine's sign catches an angle measured the wrong way round.
  EXPECT_NEAR(args.z, std::sin(-30 * 0.017453292f), 1e-4);
  EXPECT_NEAR(args.w, std::cos(-30 * 0.017453292f), 1e-4);
}

}  // namespace
}  // namespace varnos::testing
