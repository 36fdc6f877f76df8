#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Texture2D.h"
#include "tests/ui/widgets/WidgetTestSupport.h"
#include "ui/widgets/TweenPolygon.h"
#include "ui/widgets/UIGif.h"
#include "ui/widgets/UIPolygon.h"

namespace varnos::testing {
namespace {

// An atlas on a 256 x 256 texture: "sheet" 128 x 64 at (0, 0), "odd" 100 x 60 and "poly"
// 64 x 48.
std::shared_ptr<engine::WidgetAtlas> SheetAtlas() {
  engine::AtlasRecord r;
  r.textureWidth = r.textureHeight = 256;
  engine::AtlasSpriteData sheet, odd, poly;
  sheet.name = "sheet";
  sheet.width = 128;
  sheet.height = 64;
  odd.name = "odd";
  odd.y = 64;
  odd.width = 100;
  odd.height = 60;
  poly.name = "poly";
  poly.x = 128;
  poly.width = 64;
  poly.height = 48;
  r.sprites = {sheet, odd, poly};
  auto atlas = engine::WidgetAtlas::FromRecord(r, "sheets");
  atlas->SetMaterial(engine::Material::Create("Unlit/Transparent Colored"),
                     std::make_shared<engine::Texture2D>(256, 256));
  return atlas;
}

class SheetTest : public WidgetTest {
 protected:
  UIGif* Gif(int columns, int rows, engine::WrapMode mode, float frameTime = 0.1f) {
    auto* g = engine::GameObject::Create("Gif", Root())->AddComponent<UIGif>();
    g->SetAtlas(sheets);
    g->SetSpriteName("sheet");
    g->SetHorizontalCount(columns);
    g->SetVerticalCount(rows);
    g->SetWrapMode(mode);
    g->SetFrameTime(frameTime);
    return g;
  }
  // The frames shown over `steps` steps of 0.1 s, the first before any step.
  static std::vector<int> Frames(UIGif* g, int steps) {
    std::vector<int> out{g->curFrame()};
    for (int i = 0; i < steps; ++i) {
      g->Step(0.1f);
      out.push_back(g->curFrame());
    }
    return out;
  }

  std::shared_ptr<engine::WidgetAtlas> sheets = SheetAtlas();
};

TEST_F(SheetTest, FramesRunByWrapMode) {
  struct Case {
    const char* name;
    int columns, rows;
    engine::WrapMode mode;
    std::vector<int> frames;
  };
  const Case cases[] = {
      {"loop", 2, 2, engine::WrapMode::Loop, {0, 1, 2, 3, 0, 1}},
      {"default", 2, 2, engine::WrapMode::Default, {0, 1, 2, 3, 0, 1}},
      {"ping-pong", 4, 1, engine::WrapMode::PingPong, {0, 1, 2, 3, 2, 1, 0, 1, 2}},
      {"one-frame ping-pong", 1, 1, engine::WrapMode::PingPong, {0, 0, 0, 0}},
      {"clamp forever", 2, 2, engine::WrapMode::ClampForever, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UIGif* g = Gif(c.columns, c.rows, c.mode);
    EXPECT_EQ(Frames(g, static_cast<int>(c.frames.size()) - 1), c.frames);
  }
  // Under a frame time nothing steps, and the rest over it is dropped.
  UIGif* slow = Gif(2, 2, engine::WrapMode::Loop, 0.25f);
  slow->Step(0.2f);
  EXPECT_EQ(slow->curFrame(), 0);
  slow->Step(0.2f);
  EXPECT_EQ(slow->curFrame(), 1);
  slow->Step(0.2f);
  EXPECT_EQ(slow->curFrame(), 1);
}

TEST_F(SheetTest, AOnceSheetStopsOnItsLastFrameAndCallsBackOnce) {
  UIGif* g = Gif(2, 2, engine::WrapMode::Once);
  int done = 0;
  g->Play([&] { ++done; });
  EXPECT_EQ(Frames(g, 3), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(done, 0);
  g->Step(0.01f);  // the next update after the last frame, without waiting
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(g->stop);
  EXPECT_EQ(Frames(g, 3), (std::vector<int>{3, 3, 3, 3}));
  EXPECT_EQ(done, 1);

  g->StopFirst();
  EXPECT_EQ(g->curFrame(), 0);
  g->Play(nullptr);
  EXPECT_FALSE(g->stop);
  g->StopFinally();
  EXPECT_EQ(Frames(g, 2), (std::vector<int>{3, 3, 3}));
}

TEST_F(SheetTest, TheTextureShowsTheCurrentFramesCell) {
  UIGif* g = Gif(3, 2, engine::WrapMode::Loop);
  for (int i = 0; i < 4; ++i) g->Step(0.1f);
  // Frame 4: column 1 of the upper row.
  ASSERT_EQ(g->curFrame(), 4);
  std::vector<engine::Vector3> v;
  std::vector<engine::Vector2> uv;
  std::vector<engine::Color32> c;
  g->OnFill(v, uv, c);
  ASSERT_EQ(uv.size(), 4u);
  // The sheet spans u 0..0.5 and v 0.75..1 of the texture; a cell is a third by a half of it.
  float u0 = 0.5f / 3, v0 = 0.75f + 0.125f;
  EXPECT_NEAR(uv[0].x, u0, 1e-5);
  EXPECT_NEAR(uv[0].y, v0, 1e-5);
  EXPECT_NEAR(uv[2].x, u0 + 0.5f / 3, 1e-5);
  EXPECT_NEAR(uv[2].y, 1.0f, 1e-5);
  // A sliced sheet shows the whole sheet.
  g->SetType(engine::ImageType::Sliced);
  uv.clear();
  v.clear();
  c.clear();
  g->OnFill(v, uv, c);
  ASSERT_FALSE(uv.empty());
  EXPECT_NEAR(uv.front().x, 0, 1e-5);
  // A sprite the atlas lacks draws nothing.
  g->engine::AtlasSprite::SetSpriteName("missing");
  uv.clear();
  g->OnFill(v, uv, c);
  EXPECT_TRUE(uv.empty());
}

TEST_F(SheetTest, PixelPerfectIsTheSizeOfOneFrame) {
  struct Case {
    const char* sprite;
    int columns, rows, width, height;
  };
  for (const Case& c : {Case{"sheet", 4, 2, 32, 32}, Case{"odd", 3, 2, 33, 30}}) {
    SCOPED_TRACE(c.sprite);
    UIGif* g = Gif(c.columns, c.rows, engine::WrapMode::Loop);
    g->SetSpriteName(c.sprite);
    g->MakePixelPerfect();
    EXPECT_EQ(g->width(), c.width);
    EXPECT_EQ(g->height(), c.height);
  }
}

// A count below 1 from a template counts as 1: one frame across that side, no division by 0.
TEST_F(SheetTest, CountsBelowOneCountAsOne) {
  struct Case {
    int columns, rows;
    int last;           // the last frame
    int width, height;  // of one frame of "sheet" (128 x 64)
  };
  const Case cases[] = {{0, 2, 1, 128, 32}, {4, -3, 3, 32, 64}, {0, 0, 0, 128, 64}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.columns) + " x " + std::to_string(c.rows));
    UIGif* g = Gif(c.columns, c.rows, engine::WrapMode::Loop);
    EXPECT_EQ(g->maxFrame(), c.last);
    for (int i = 0; i <= c.last; ++i) g->Step(0.1f);
    EXPECT_EQ(g->curFrame(), 0);
    g->MakePixelPerfect();
    EXPECT_EQ(g->width(), c.width);
    EXPECT_EQ(g->height(), c.height);
    std::vector<engine::Vector3> v;
    std::vector<engine::Vector2> uv;
    std::vector<engine::Color32> col;
    g->OnFill(v, uv, col);
    ASSERT_EQ(uv.size(), 4u);
    for (const engine::Vector2& p : uv) {
      EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
      EXPECT_GE(p.x, 0.0f);
      EXPECT_LE(p.x, 0.5f + 1e-5f);
    }
  }
}

class PolygonTest : public SheetTest {
 protected:
  UIPolygon* Polygon(int sides, int width = 100, int height = 100,
                     engine::WidgetPivot pivot = engine::WidgetPivot::Center) {
    engine::GameObject* go = engine::GameObject::Create("Polygon", Root());
    go->SetActive(false);
    auto* p = go->AddComponent<UIPolygon>();
    p->SetSides(sides);
    p->SetAtlas(sheets);
    p->SetSpriteName("poly");
    p->SetDimensions(width, height);
    p->SetPivot(pivot);
    go->SetActive(true);
    return p;
  }
  struct Fill {
    std::vector<engine::Vector3> v;
    std::vector<engine::Vector2> uv;
    std::vector<engine::Color32> c;
  };
  static Fill Filled(UIPolygon* p) {
    Fill f;
    p->OnFill(f.v, f.uv, f.c);
    return f;
  }
  // Corner i of a fill: the first vertex of quad i.
  static engine::Vector3 Corner(const Fill& f, int i) {
    return f.v[static_cast<std::size_t>(4 * i)];
  }
};

void ExpectNear(const engine::Vector3& want, const engine::Vector3& got) {
  EXPECT_NEAR(got.x, want.x, 1e-3);
  EXPECT_NEAR(got.y, want.y, 1e-3);
}

TEST_F(PolygonTest, CornersLieOnTheCircleOfHalfTheWidthPulledByTheirRatios) {
  UIPolygon* diamond = Polygon(4);
  Fill f = Filled(diamond);
  ASSERT_EQ(f.v.size(), 16u);
  ExpectNear({0, 50, 0}, Corner(f, 0));
  ExpectNear({50, 0, 0}, Corner(f, 1));
  ExpectNear({0, -50, 0}, Corner(f, 2));
  ExpectNear({-50, 0, 0}, Corner(f, 3));
  // Each quad is a triangle: its last two vertices are the centre.
  ExpectNear({50, 0, 0}, f.v[1]);
  ExpectNear({0, 0, 0}, f.v[2]);
  ExpectNear({0, 0, 0}, f.v[3]);

  diamond->SetSidesRatio(1, 0.5f);
  ExpectNear({25, 0, 0}, Corner(Filled(diamond), 1));

  diamond->SetSidesRatio(1, 1);
  diamond->SetSidesRatio(0, 0);
  diamond->SetCenterOffset({10, 0});
  f = Filled(diamond);
  ExpectNear({10, 0, 0}, Corner(f, 0));
  ExpectNear({50, 0, 0}, Corner(f, 1));
  ExpectNear({10, 0, 0}, f.v[2]);

  // The height moves only the middle, through the pivot.
  ExpectNear({50, 0, 0}, Corner(Filled(Polygon(4, 100, 40)), 1));
  UIPolygon* topLeft = Polygon(4, 100, 60, engine::WidgetPivot::TopLeft);
  ExpectNear({50, 20, 0}, Corner(Filled(topLeft), 0));
  ExpectNear({50, -30, 0}, Filled(topLeft).v[2]);
}

TEST_F(PolygonTest, CornerListsHaveBoundsAndCornersKeepTheirOwnColours) {
  UIPolygon* p = Polygon(2);
  EXPECT_EQ(p->sides(), 3);
  EXPECT_EQ(p->GetSideRatio(5), 0);
  EXPECT_EQ(p->GetSideColor(5), engine::Color::white());
  p->SetSidesRatio(5, 0.3f);  // ignored
  EXPECT_EQ(p->GetSideRatio(5), 0);
  p->SetSidesColor(0, engine::Color::red());
  p->SetSidesColor(1, engine::Color::green());
  p->SetSidesColor(2, engine::Color::blue());
  p->SetColor({1, 1, 1, 0.5f});
  Fill f = Filled(p);
  ASSERT_EQ(f.c.size(), 12u);
  EXPECT_EQ(f.c[0], engine::Color32(255, 0, 0, 255));
  EXPECT_EQ(f.c[1], engine::Color32(0, 255, 0, 255));
  EXPECT_EQ(f.c[2].a, 128);
  // More corners than the lists: the missing ones draw at ratio 1 in white.
  p->SetSides(5);
  f = Filled(p);
  ASSERT_EQ(f.v.size(), 20u);
  EXPECT_EQ(f.c[16], engine::Color32(255, 255, 255, 255));
  // The texture's centre and radius come from the sprite: 64 x 48 at (128, 0) of 256.
  EXPECT_NEAR(f.uv[2].x, (128 + 32) / 256.0f, 1e-5);
  EXPECT_NEAR(f.uv[0].y, f.uv[2].y + 24 / 256.0f, 1e-5);

  p->MakePixelPerfect();
  EXPECT_EQ(p->width(), 48);
  EXPECT_EQ(p->height(), 48);
  p->SetSpriteName("missing");
  EXPECT_TRUE(Filled(p).v.empty());
}

TEST_F(PolygonTest, TheTweenTakesTheListedCornersToTheirRatios) {
  UIPolygon* p = Polygon(5);
  p->SetSidesRatio(0, 0.2f);
  TweenPolygon* t = TweenPolygon::Begin(p->gameObject(), 1, {{2, 0.3f}, {7, 0.9f}, {2, 0.6f}});
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->from, (std::vector<float>{0.2f, 1, 1, 1, 1}));
  EXPECT_EQ(t->to, (std::vector<float>{0.2f, 1, 0.6f, 1, 1}));
  t->Sample(0.5f, false);
  EXPECT_NEAR(p->GetSideRatio(2), 0.8f, 1e-5);
  world.Steps(90);
  EXPECT_NEAR(p->GetSideRatio(2), 0.6f, 1e-5);
  EXPECT_NEAR(p->GetSideRatio(0), 0.2f, 1e-5);

  // No time: the end at once, and the tween goes off.
  p->SetTweenPolygon(0, {{1, 0.1f}}, Ease::Type::Linear);
  EXPECT_NEAR(p->GetSideRatio(1), 0.1f, 1e-5);
  EXPECT_FALSE(p->gameObject()->GetComponent<TweenPolygon>()->enabled());
}

}  // namespace
}  // namespace varnos::testing
