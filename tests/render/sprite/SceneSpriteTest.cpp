#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/sprite/SpriteCollectionData.h"
#include "render/sprite/SceneSprite.h"
#include "tests/render/sprite/SpriteTestSupport.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos {
namespace {

using engine::WrapMode;

class SceneSpriteWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::WriteGridCollection(assets);
    grid = engine::SpriteCollectionData::Find("Grid");
    ASSERT_NE(grid, nullptr);
  }
  SceneSprite* Make(int id) {
    auto* s = engine::GameObject::Create("sprite")->AddComponent<SceneSprite>();
    s->SetSprite(grid, id);
    return s;
  }
  // The frame a strip of n frames shows, read from its mesh.
  static int ShownFrame(const SceneSprite* s, int n) {
    return static_cast<int>(std::lround(s->mesh()->uv()[0].x * static_cast<float>(n)));
  }

  engine::testing::TempAssets assets;
  engine::testing::World w;
  std::shared_ptr<const engine::SpriteCollectionData> grid;
};

TEST_F(SceneSpriteWorld, FrameGridRunsByWrapMode) {
  struct Case {
    int sprite, frames;
    WrapMode mode;
    int steps;
    std::vector<int> shown;
    int completions;
    int finalFrame;
    bool playing;
  };
  const Case cases[] = {
      {0, 4, WrapMode::Once, 6, {0, 1, 2, 3, 3, 3}, 1, 3, false},
      {0, 4, WrapMode::ClampForever, 5, {0, 1, 2, 3, 3}, 1, 0, false},
      {1, 3, WrapMode::Loop, 5, {0, 1, 2, 0, 1}, 0, 2, true},
      {1, 3, WrapMode::PingPong, 7, {0, 1, 2, 1, 0, 1, 2}, 0, 1, true},
      {1, 3, WrapMode::Default, 3, {0, 0, 0}, 0, 0, true},
  };
  for (const Case& c : cases) {
    SceneSprite* s = Make(c.sprite);
    s->OnBecameVisible();
    int done = 0;
    int doneAt = -1;
    s->PlaySprite(c.mode, [&] {
      ++done;
      doneAt = ShownFrame(s, c.frames);
    });
    std::vector<int> shown;
    for (int i = 0; i < c.steps; ++i) {
      w.Step(0.25);
      shown.push_back(ShownFrame(s, c.frames));
    }
    EXPECT_EQ(shown, c.shown) << static_cast<int>(c.mode);
    EXPECT_EQ(done, c.completions) << static_cast<int>(c.mode);
    if (c.completions) {
      EXPECT_EQ(doneAt, c.frames - 1);  // in the frame that ended the run
    }
    EXPECT_EQ(s->runTimeData.curFrame, c.finalFrame) << static_cast<int>(c.mode);
    EXPECT_EQ(s->runTimeData.play, c.playing) << static_cast<int>(c.mode);
    engine::Object::DestroyImmediate(s->gameObject());
  }
}

TEST_F(SceneSpriteWorld, OnlyVisibleSpritesAnimateAndPlayRestarts) {
  SceneSprite* s = Make(0);
  int uploads = s->mesh()->uploads().uvs;
  w.Steps(3, 0.25);
  EXPECT_EQ(s->mesh()->uploads().uvs, uploads);  // never seen by a camera
  s->OnBecameVisible();
  s->PlaySprite(WrapMode::Loop, [] { FAIL() << "loop keeps no callback"; });
  w.Steps(2, 0.25);
  EXPECT_EQ(ShownFrame(s, 4), 1);
  EXPECT_EQ(s->mesh()->uploads().uvs, uploads + 2);  // once per frame
  s->StopSprite();
  w.Steps(2, 0.25);
  EXPECT_EQ(ShownFrame(s, 4), 1);  // a stopped sprite keeps its last frame
  EXPECT_EQ(s->runTimeData.curFrame, 0);
  s->PlaySprite(WrapMode::Loop, nullptr);
  w.Step(0.25);
  EXPECT_EQ(ShownFrame(s, 4), 0);
  s->OnBecameInvisible();
  w.Step(0.25);
  EXPECT_EQ(ShownFrame(s, 4), 0);

  // The clock is not reset by stopping: after a pause longer than the interval, frame 0 shows
  // for one frame and the grid steps at once.
  s->OnBecameVisible();
  s->StopSprite();
  w.Steps(4, 0.25);
  s->PlaySprite(WrapMode::Loop, nullptr);
  w.Step(0.1);
  EXPECT_EQ(ShownFrame(s, 4), 0);
  EXPECT_EQ(s->runTimeData.curFrame, 1);
  w.Step(0.1);
  EXPECT_EQ(ShownFrame(s, 4), 1);
  EXPECT_EQ(s->runTimeData.curFrame, 1);
}

TEST_F(SceneSpriteWorld, ASpriteChangeKeepsTheUvListAtTheNewVertexCount) {
  // From a sprite of 8 vertices to an animated one of 4 and back: every write matches the mesh.
  SceneSprite* s = Make(3);
  s->OnBecameVisible();
  w.Step(0.25);
  EXPECT_EQ(s->mesh()->uv().size(), 8u);
  s->SetSpriteId(0);
  EXPECT_EQ(s->meshUV.size(), 4u);
  w.Step(0.25);
  EXPECT_EQ(s->mesh()->uv().size(), static_cast<std::size_t>(s->mesh()->vertexCount()));
  EXPECT_EQ(s->mesh()->vertexCount(), 4);
  s->SetSpriteId(3);
  w.Step(0.25);
  EXPECT_EQ(s->meshUV.size(), 8u);
  EXPECT_EQ(s->mesh()->uv().size(), 8u);
  EXPECT_EQ(s->mesh()->vertexCount(), 8);
  EXPECT_TRUE(w.errors.empty());
}

TEST_F(SceneSpriteWorld, RotatedGridRunsDownTheColumnsFromTheRight) {
  SceneSprite* s = Make(6);  // flip mode 2: 2 across, 4 down
  s->OnBecameVisible();
  std::vector<engine::Vector2> corners;
  for (int i = 0; i < 3; ++i) {
    w.Step(0.25);
    corners.push_back(s->mesh()->uv()[0]);
  }
  // column = 1 - f / 4, row = f % 4, cells of 0.5 x 0.25.
  EXPECT_EQ(corners[0], engine::Vector2(0.5f, 0.0f));
  EXPECT_EQ(corners[1], engine::Vector2(0.5f, 0.25f));
  EXPECT_EQ(corners[2], engine::Vector2(0.5f, 0.5f));
}

TEST_F(SceneSpriteWorld, AttachedVariantsShowHideAndAnimate) {
  SceneSprite* s = Make(4);
  const auto& v = s->mesh()->vertices();
  // curIndex 1: the second variant shows, the first is collapsed behind.
  EXPECT_EQ(v[4].z, 1000);
  EXPECT_EQ(v[8], engine::Vector3(2, 0, 0));
  EXPECT_TRUE(s->HasLight());
  EXPECT_EQ(s->GetPutPoint(), engine::Vector3(0.5f, 1.5f, 0));

  // Before the first visible frame new timers start at variant 0: asking for 0 changes nothing.
  int uploads = s->mesh()->uploads().vertices;
  s->SetAttachShow(AttachType::Light, 0);
  EXPECT_EQ(s->mesh()->uploads().vertices, uploads);
  EXPECT_EQ(s->mesh()->vertices()[4].z, 1000);
  s->SetAttachShow(AttachType::Decorate, 1);  // no decorations
  EXPECT_EQ(s->mesh()->uploads().vertices, uploads);
  s->SetAttachShow(AttachType::Light, 1);
  s->SetAttachShow(AttachType::Light, 0);
  EXPECT_EQ(s->mesh()->vertices()[4], engine::Vector3(1, 0, 0));
  EXPECT_EQ(s->mesh()->vertices()[8].z, 1000);
  EXPECT_EQ(s->mesh()->vertices()[8].x, 0);  // collapsed onto the first position

  // The shown variant plays the flame's two frames; a rebuild brings back the authored variant.
  s->OnBecameVisible();
  std::vector<float> xs;
  for (int i = 0; i < 3; ++i) {
    w.Step(0.25);
    xs.push_back(s->mesh()->uv()[4].x);
  }
  EXPECT_EQ(xs, (std::vector<float>{0.0f, 0.5f, 0.0f}));
  s->Build();
  EXPECT_EQ(s->mesh()->vertices()[4].z, 1000);
  EXPECT_FALSE(Make(0)->HasLight());
}

TEST_F(SceneSpriteWorld, ScaleKeepsHiddenVariantsHidden) {
  SceneSprite* s = Make(4);
  s->SetScale({2, 2, 1});
  EXPECT_EQ(s->mesh()->vertices()[4].z, 1000);
  EXPECT_EQ(s->mesh()->vertices()[8], engine::Vector3(4, 0, 0));
}

TEST_F(SceneSpriteWorld, SendPointAndColliders) {
  SceneSprite* s = Make(2);
  s->transform()->SetPosition({5, 0, 0});
  EXPECT_EQ(s->GetSendPoint({0, 0, 7}), engine::Vector3(5, 0, 0));
  EXPECT_EQ(s->GetSendPoint({1, 1, 7}), engine::Vector3(6, 1, 0));
  EXPECT_EQ(s->GetSendPoint({0.5f, 0.5f, 0}), engine::Vector3(5.5f, 0.5f, 0));

  auto* withBox = engine::GameObject::Create("box");
  withBox->AddComponent<engine::BoxCollider>();
  auto* boxed = withBox->AddComponent<SceneSprite>();
  boxed->DontCreateCollider();
  EXPECT_NE(withBox->GetComponent<engine::BoxCollider>(), nullptr);  // one frame later
  w.Step();
  EXPECT_EQ(withBox->GetComponent<engine::BoxCollider>(), nullptr);
  EXPECT_FALSE(boxed->createCollider);
}

TEST(SceneSpriteLists, AddAndResetVector2) {
  std::vector<engine::Vector2> list{{1, 1}, {2, 2}};
  SceneSprite::AddVector2(list, 1, {5, 5});
  SceneSprite::AddVector2(list, 7, {9, 9});
  EXPECT_EQ(list, (std::vector<engine::Vector2>{{1, 1}, {5, 5}, {9, 9}}));
  SceneSprite::ResetVector2(list, 1);
  EXPECT_EQ(list.size(), 1u);
  SceneSprite::ResetVector2(list, 4);
  EXPECT_EQ(list.size(), 1u);
}

}  // namespace
}  // namespace varnos
