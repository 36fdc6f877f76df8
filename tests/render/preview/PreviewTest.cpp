/*
 * Runs the preview stands against the packaged assets, from taking one to giving it back.
 * PreviewUtils hands out a stand with a model and a temporary render texture, and Recycle undoes
 * this by releasing the texture and returning stand and model to separate pools. The tests follow
 * object identity, positions and the count of temporary textures, and the last one goes through
 * PreviewCtrl, which holds one preview at a time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/pools/GameObjectPool.h"
#include "platform/base/Application.h"
#include "platform/objects/GameObject.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/TextureImage.h"
#include "render/canvas/ActorCanvasPool.h"
#include "render/preview/PreviewCtrl.h"
#include "render/preview/PreviewUtils.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos {
namespace {

constexpr const char* kTemplate = "Preview/PartnerPreview";
constexpr const char* kModel = "Actor/Partner/Aldric";
constexpr int kPreviewLayer = 16;

class PreviewTest : public ::testing::Test {
 protected:
  // The path is static state shared by the whole process, so the destructor clears it again for
  // tests that follow.
  PreviewTest() { engine::Application::SetPackagedAssetsPath(VARNOS_ASSETS_DIR); }
  ~PreviewTest() override { engine::Application::SetPackagedAssetsPath({}); }

  Preview* Take(const char* model = kModel) {
    return PreviewUtils::Instance()->PreviewActor(nullptr, kTemplate, model, 1.0f);
  }
  static float X(Preview* p) { return p->transform()->localPosition().x; }

  engine::testing::World world;
};

TEST_F(PreviewTest, PreviewsInUseStand50Apart) {
  Preview* a = Take();
  Preview* b = Take();
  Preview* c = Take();
  ASSERT_TRUE(a && b && c);
  EXPECT_FLOAT_EQ(X(a), 0);
  EXPECT_FLOAT_EQ(X(b), 50);
  EXPECT_FLOAT_EQ(X(c), 100);
  // Places follow the order of the previews in use, 50 * index. With the first one gone, b and c
  // move down to 0 and 50, and the next one joins at 100.
  PreviewUtils::Instance()->Recycle(a);
  Preview* d = Take();
  EXPECT_FLOAT_EQ(X(b), 0);
  EXPECT_FLOAT_EQ(X(c), 50);
  EXPECT_FLOAT_EQ(X(d), 100);
  EXPECT_EQ(d, a);  // the pooled stand is taken again
  EXPECT_EQ(PreviewUtils::Instance()->mCurPreview.size(), 3u);
  EXPECT_TRUE(world.errors.empty());
}

TEST_F(PreviewTest, TextureIsTakenForAUseAndReleasedWithIt) {
  int before = engine::RenderTexture::temporaryCount();
  Preview* p = Take();
  ASSERT_NE(p, nullptr);
  ASSERT_NE(p->renderTexture, nullptr);
  EXPECT_EQ(engine::RenderTexture::temporaryCount(), before + 1);
  EXPECT_EQ(p->renderTexture->width(), 1024);
  EXPECT_EQ(p->renderTexture->depth(), 32);
  EXPECT_TRUE(p->renderTexture->created());
  EXPECT_EQ(p->previewCamera->targetTexture(), p->renderTexture);
  EXPECT_FLOAT_EQ(p->previewCamera->aspect(), 1.0f);

  // Kept as a raw pointer because Recycle clears p->actorCanvas, while the checks after it still
  // need the model.
  ActorCanvas* model = p->actorCanvas.get();
  ASSERT_NE(model, nullptr);
  EXPECT_FALSE(model->canRenderOrder);
  EXPECT_EQ(model->curClipName(), "");
  EXPECT_EQ(model->transform()->parent(), p->root->parent());
  for (const auto& r : model->renderOrders()) EXPECT_EQ(r.render()->layer(), kPreviewLayer);

  PreviewUtils::Instance()->Recycle(p);
  EXPECT_EQ(engine::RenderTexture::temporaryCount(), before);
  EXPECT_EQ(p->renderTexture, nullptr);
  EXPECT_EQ(p->previewCamera->targetTexture(), nullptr);
  EXPECT_FALSE(p->actorCanvas);
  EXPECT_TRUE(PreviewUtils::Instance()->mCurPreview.empty());
  // Stand and model go to different pools, so each can be reused without the other.
  EXPECT_EQ(p->transform()->parent(), GameObjectPool::Instance().cacheRoot()->transform());
  EXPECT_EQ(model->transform()->parent(), ActorCanvasPool::Instance().cacheRoot()->transform());

  Preview* again = Take();
  EXPECT_EQ(again, p);
  EXPECT_EQ(again->actorCanvas.get(), model);
  EXPECT_EQ(engine::RenderTexture::temporaryCount(), before + 1);
}

// The caller still gets a stand when the model can't be found, but no texture is taken for it.
// Later calls must cope with the empty actorCanvas without logging more errors.
TEST_F(PreviewTest, MissingModelLeavesAnEmptyPreview) {
  int before = engine::RenderTexture::temporaryCount();
  Preview* p = Take("Actor/None");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->renderTexture, nullptr);
  EXPECT_FALSE(p->actorCanvas);
  EXPECT_EQ(engine::RenderTexture::temporaryCount(), before);
  ASSERT_FALSE(world.errors.empty());
  EXPECT_EQ(world.errors.back(), "can not find the actorCanvas = Actor/None");
  std::size_t logged = world.errors.size();
  p->OnDrag({10, 0});
  p->AddWeapon("Sword");
  p->ShowEffect("Effect/Ui/eff_ui_zhuangbei01");
  EXPECT_EQ(world.errors.size(), logged);  // drags, weapons and effects do nothing
}

TEST_F(PreviewTest, DragTurnsTheModelAgainstTheDrag) {
  Preview* p = Take();
  ASSERT_NE(p, nullptr);
  engine::Transform* model = p->actorCanvas->actorFBX.get();
  ASSERT_NE(model, nullptr);
  // A drag of 10 along x turns the model by -10 about y, read back as 350. The y part of the drag
  // is ignored. The next drag adds 25, and 375 wraps to 15.
  p->OnDrag({10, 3});
  engine::Vector3 e = model->localEulerAngles();
  EXPECT_NEAR(e.y, 350, 1e-3);
  EXPECT_NEAR(e.x, 0, 1e-3);
  p->OnDrag({-25, 0});
  EXPECT_NEAR(model->localEulerAngles().y, 15, 1e-3);
}

TEST_F(PreviewTest, WeaponShowsOnThePreviewLayerAndAnEmptyNameRemovesIt) {
  Preview* p = Take();
  ASSERT_NE(p, nullptr);
  p->AddWeapon("Sword");
  engine::GameObject* weapon = p->actorCanvas->weaponGO();
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(weapon->layer(), kPreviewLayer);
  p->AddWeapon("");
  EXPECT_EQ(p->actorCanvas->weaponGO(), nullptr);
  EXPECT_TRUE(world.errors.empty());
}

TEST_F(PreviewTest, ControlShowsTheTextureAndGivesThePreviewBack) {
  auto row = std::make_shared<ModelData>();
  row->actorPath = "Partner/Aldric";
  row->uiPreview = "PartnerPreview";
  row->talkPreview = "TalkPreview";
  ModelInfo info(row);
  // The preview type picks the column of the row, and "Preview/" is put in front of its value.
  EXPECT_EQ(info.GetPreview(PreviewType::talk), "Preview/TalkPreview");

  engine::GameObject* window = engine::GameObject::Create("Window");
  auto* view = window->AddComponent<engine::TextureImage>();
  auto* ctrl = window->AddComponent<PreviewCtrl>();
  ctrl->playerPreview = view;
  ctrl->PreviewActor(info, PreviewType::ui, 1.5f, "Sword");
  Preview* p = ctrl->thePreview();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(view->mainTexture(), p->renderTexture);
  EXPECT_NE(p->actorCanvas->weaponGO(), nullptr);
  EXPECT_FLOAT_EQ(p->actorCanvas->transform()->localScale().x, 1.5f);

  int inUse = engine::RenderTexture::temporaryCount();
  // Getting the same stand back and an unchanged texture count both depend on that order. Taking
  // first would need a second stand while p was still in use.
  ctrl->PreviewActor(info, PreviewType::ui, 1.0f, "");  // the previous one goes back first
  EXPECT_EQ(ctrl->thePreview(), p);
  EXPECT_EQ(engine::RenderTexture::temporaryCount(), inUse);

  ctrl->Recycle();
  // The view has to let go of the texture, since Recycle releases it.
  EXPECT_EQ(view->mainTexture(), nullptr);
  EXPECT_EQ(ctrl->thePreview(), nullptr);
  EXPECT_EQ(engine::RenderTexture::temporaryCount(), inUse - 1);
  ctrl->OnDrag({5, 0});  // nothing in use: nothing happens
}

}  // namespace
}  // namespace varnos
