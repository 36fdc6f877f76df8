/*
 * Has sprites fill vertex lists directly and checks the geometry of each image type: corner
 * positions, texture coordinates and covered area. FillOf runs one fill into fresh lists and Area
 * sums the resulting quads, so a test changes a setting, fills again and compares. No frame is
 * stepped, because a fill uses the settings as they are at that moment. Vertices come in fours; in
 * the upright quads checked here, the first is the bottom-left corner and the third the top-right.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/ui/UiFixtures.h"

namespace engine {
namespace {

using testing::UiWorld;

struct Fill {
  std::vector<Vector3> v;
  std::vector<Vector2> u;
  std::vector<Color32> c;
};

// The lists start empty, so the vertex counts below belong to this fill alone.
Fill FillOf(Widget* w) {
  Fill f;
  w->OnFill(f.v, f.u, f.c);
  return f;
}

// Area covered by the quads (each quad as two triangles 0-1-2 and 0-2-3).
float Area(const Fill& f) {
  float a = 0;
  // Written as i + 3 < size because size() - 3 would wrap around for an empty fill, which is
  // unsigned.
  for (std::size_t i = 0; i + 3 < f.v.size(); i += 4) {
    auto tri = [](Vector3 p, Vector3 q, Vector3 r) {
      // Half the absolute cross product of two edges. The winding does not matter, and a triangle
      // squeezed to a line adds nothing. Overlapping quads would count twice and show up as too
      // much area.
      return std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    };
    a += tri(f.v[i], f.v[i + 1], f.v[i + 2]) + tri(f.v[i], f.v[i + 2], f.v[i + 3]);
  }
  return a;
}

TEST(ImageWidgetTest, SimpleQuadFollowsPivotDrawRegionAndFlip) {
  UiWorld world;
  auto* panel = world.Panel("Panel", 0);
  AtlasSprite* s = world.Sprite(panel->transform(), "box", 0, 40, 20);
  struct Case {
    WidgetPivot pivot;
    Vector4 region;
    Vector3 bottomLeft, topRight;
  };
  // The pivot is the local origin, so TopRight puts the 40 x 20 quad at -40 to 0 and -20 to 0. In
  // the last row the region keeps the right half and the lower half: x 20 to 40, y 0 to 10.
  const Case cases[] = {
      {WidgetPivot::Center, {0, 0, 1, 1}, {-20, -10, 0}, {20, 10, 0}},
      {WidgetPivot::BottomLeft, {0, 0, 1, 1}, {0, 0, 0}, {40, 20, 0}},
      {WidgetPivot::TopRight, {0, 0, 1, 1}, {-40, -20, 0}, {0, 0, 0}},
      {WidgetPivot::Left, {0, 0, 1, 1}, {0, -10, 0}, {40, 10, 0}},
      {WidgetPivot::BottomLeft, {0.5f, 0, 1, 0.5f}, {20, 0, 0}, {40, 10, 0}},
  };
  for (const Case& c : cases) {
    s->SetPivot(c.pivot);
    s->SetDrawRegion(c.region);
    Fill f = FillOf(s);
    ASSERT_EQ(f.v.size(), 4u);
    EXPECT_EQ(f.v[0], c.bottomLeft) << static_cast<int>(c.pivot);
    EXPECT_EQ(f.v[2], c.topRight) << static_cast<int>(c.pivot);
  }
  // "box" is 40 x 20 at the top-left of a 100 x 100 texture: u 0..0.4, v 0.8..1.
  s->SetDrawRegion({0, 0, 1, 1});
  Fill f = FillOf(s);
  // The sprite's place is measured from the top of the texture but v from the bottom, so its lower
  // edge is at 1 - 20/100 = 0.8.
  EXPECT_EQ(f.u[0], Vector2(0, 0.8f));
  EXPECT_EQ(f.u[2], Vector2(0.4f, 1));
  s->SetFlip(ImageFlip::Horizontally);
  f = FillOf(s);
  // A flip shows in the uvs: the bottom-left vertex now takes the sprite's right edge, and with
  // both flips its top edge as well.
  EXPECT_EQ(f.u[0], Vector2(0.4f, 0.8f));
  s->SetFlip(ImageFlip::Both);
  f = FillOf(s);
  EXPECT_EQ(f.u[0], Vector2(0.4f, 1));
}

TEST(ImageWidgetTest, SlicedKeepsBordersAndShrinksThemWhenTooSmall) {
  UiWorld world;
  auto* panel = world.Panel("Panel", 0);
  AtlasSprite* s = world.Sprite(panel->transform(), "box", 0, 100, 50);
  s->SetPivot(WidgetPivot::BottomLeft);
  s->SetType(ImageType::Sliced);
  Fill f = FillOf(s);
  ASSERT_EQ(f.v.size(), 9u * 4u);
  // Left column: x 0..5; middle 5..95; right 95..100. Corner uvs stay the sprite's borders.
  EXPECT_EQ(f.v[0], Vector3(0, 0, 0));
  EXPECT_EQ(f.v[2], Vector3(5, 5, 0));
  // 4 * 4 is the first vertex of the fifth quad, the centre of the nine.
  EXPECT_EQ(f.v[4 * 4 + 0], Vector3(5, 5, 0));
  EXPECT_EQ(f.v[4 * 4 + 2], Vector3(95, 45, 0));
  // The borders are 5 texels of a 100-texel texture, so the inside begins 0.05 in from each edge
  // of the sprite: u 0.05 to 0.35 and v 0.85 to 0.95.
  EXPECT_EQ(f.u[4 * 4 + 0], Vector2(0.05f, 0.85f));
  EXPECT_EQ(f.u[4 * 4 + 2], Vector2(0.35f, 0.95f));
  EXPECT_FLOAT_EQ(Area(f), 100 * 50);

  s->SetFillCenter(false);
  EXPECT_EQ(FillOf(s).v.size(), 8u * 4u);
  s->SetFillCenter(true);

  // Sliced widgets cannot be smaller than their borders.
  s->SetDimensions(4, 4);
  // Two borders of 5 make 10 the least size each way, so the 4 is raised.
  EXPECT_EQ(s->width(), 10);
  EXPECT_EQ(s->height(), 10);

  // Advanced: invisible sides leave the corners and the centre.
  s->SetDimensions(100, 50);
  s->SetType(ImageType::Advanced);
  s->leftType = AdvancedType::Invisible;
  s->topType = AdvancedType::Invisible;
  // Nine cells less the left and the top edge.
  EXPECT_EQ(FillOf(s).v.size(), 7u * 4u);
}

TEST(ImageWidgetTest, TiledRepeatsTheInsideAndCutsTheLastTile) {
  UiWorld world;
  auto* panel = world.Panel("Panel", 0);
  // A tile is 10 wide, so 25 takes two whole tiles and one of 5, which makes the three quads
  // expected below.
  AtlasSprite* s = world.Sprite(panel->transform(), "tile", 0, 25, 10);
  s->SetPivot(WidgetPivot::BottomLeft);
  s->SetType(ImageType::Tiled);
  Fill f = FillOf(s);
  ASSERT_EQ(f.v.size(), 3u * 4u);
  // Index 8 is the first vertex of the third quad, where the cut tile begins.
  EXPECT_EQ(f.v[8], Vector3(20, 0, 0));
  EXPECT_EQ(f.v[10], Vector3(25, 10, 0));
  // The cut tile shows half of the sprite's width: u 0.6..0.65.
  EXPECT_FLOAT_EQ(f.u[10].x, 0.65f);
  EXPECT_FLOAT_EQ(Area(f), 250);
}

TEST(ImageWidgetTest, FilledCoversTheFillAmount) {
  UiWorld world;
  auto* panel = world.Panel("Panel", 0);
  AtlasSprite* s = world.Sprite(panel->transform(), "tile", 0, 100, 100);
  s->SetPivot(WidgetPivot::BottomLeft);
  s->SetType(ImageType::Filled);
  struct Case {
    FillDirection direction;
    float amount;
    bool invert;
    float area;
    Vector3 probe;  // a point that must be covered
  };
  // Inverting starts from the other side: a horizontal quarter then covers x 75 to 100, which
  // holds the probe at 90. The full radial fill runs clockwise from the top, so its first quarter
  // is the top-right square and, inverted, the top-left one.
  const Case cases[] = {
      {FillDirection::Horizontal, 0.25f, false, 2500, {10, 50, 0}},
      {FillDirection::Horizontal, 0.25f, true, 2500, {90, 50, 0}},
      {FillDirection::Vertical, 0.5f, false, 5000, {50, 10, 0}},
      {FillDirection::Radial90, 0.5f, false, 5000, {10, 90, 0}},
      {FillDirection::Radial180, 0.5f, false, 5000, {10, 10, 0}},
      {FillDirection::Radial360, 0.25f, false, 2500, {90, 90, 0}},
      {FillDirection::Radial360, 0.25f, true, 2500, {10, 90, 0}},
      {FillDirection::Radial360, 0.75f, false, 7500, {10, 10, 0}},
      {FillDirection::Radial360, 1, false, 10000, {50, 50, 0}},
      {FillDirection::Radial360, 0, false, 0, {}},
  };
  for (const Case& c : cases) {
    s->SetFillDirection(c.direction);
    s->SetFillAmount(c.amount);
    s->SetInvert(c.invert);
    Fill f = FillOf(s);
    EXPECT_NEAR(Area(f), c.area, 1) << static_cast<int>(c.direction) << " " << c.amount;
    // An empty fill has no quad that could hold a probe.
    if (c.area == 0) continue;
    bool covered = false;
    for (std::size_t i = 0; i + 3 < f.v.size(); i += 4) {
      // The probe is tested against each quad's bounding box, which is larger than a slanted
      // radial quad. It tells which side was filled; the amount is settled by the area check
      // above.
      float x0 = std::min({f.v[i].x, f.v[i + 1].x, f.v[i + 2].x, f.v[i + 3].x});
      float x1 = std::max({f.v[i].x, f.v[i + 1].x, f.v[i + 2].x, f.v[i + 3].x});
      float y0 = std::min({f.v[i].y, f.v[i + 1].y, f.v[i + 2].y, f.v[i + 3].y});
      float y1 = std::max({f.v[i].y, f.v[i + 1].y, f.v[i + 2].y, f.v[i + 3].y});
      if (c.probe.x >= x0 && c.probe.x <= x1 && c.probe.y >= y0 && c.probe.y <= y1) covered = true;
    }
    EXPECT_TRUE(covered) << static_cast<int>(c.direction) << " " << c.amount;
  }
}

TEST(ImageWidgetTest, TrimmedSpriteDrawsInsideItsPaddingAndPixelPerfectRestoresSize) {
  UiWorld world;
  auto* panel = world.Panel("Panel", 0);
  AtlasSprite* s = world.Sprite(panel->transform(), "trim", 0, 40, 40);
  s->SetPivot(WidgetPivot::BottomLeft);
  Fill f = FillOf(s);
  ASSERT_EQ(f.v.size(), 4u);
  // The padding stays empty, 10 units on each side here, so the 40-unit widget draws only from 10
  // to 30.
  EXPECT_EQ(f.v[0], Vector3(10, 10, 0));
  EXPECT_EQ(f.v[2], Vector3(30, 30, 0));
  s->MakePixelPerfect();
  EXPECT_EQ(s->width(), 20);
  EXPECT_EQ(s->height(), 20);
}

TEST(ImageWidgetTest, UnknownSpriteDrawsNothing) {
  UiWorld world;
  auto* panel = world.Panel("Panel", 0);
  AtlasSprite* s = world.Sprite(panel->transform(), "nope", 0);
  // A name the atlas does not have gives null, and the fill then adds no vertices instead of
  // failing.
  EXPECT_EQ(s->GetAtlasSprite(), nullptr);
  EXPECT_TRUE(FillOf(s).v.empty());
}

}  // namespace
}  // namespace engine
