/*
 * Checks the meshes built by clipped sprites, sliced sprites and text, and the camera that shows
 * them at a fixed scale. The fixture writes a small sprite collection and an animation as JSON
 * into temporary assets and looks the collection up, so the definitions come through the loader.
 * Tests then set properties on components and read vertices, texture coordinates, colours and
 * triangles from mesh(), with no world step in between. Only the resized screen needs a step
 * before it is read. Quad corners run lower left, lower right, upper left, upper right, so
 * vertices 0 and 3 are opposite corners.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/objects/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/sprite/ClippedSprite.h"
#include "platform/sprite/SlicedSprite.h"
#include "platform/sprite/SpriteAnimator.h"
#include "platform/sprite/SpriteCamera.h"
#include "platform/sprite/TextMesh.h"
#include "tests/support/base/AssetFixtures.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace engine {
namespace {

// Tolerance for positions and texture coordinates, which come out of float arithmetic.
constexpr float kEps = 1e-4f;

// "tile": a 2 by 1 drawn part at (1, 0.5)-(3, 1.5) of a 4 by 2 cell, its atlas region
// (0.5, 0)-(1, 0.25). "turned": a unit quad stored rotated in the atlas (u runs up the sprite).
// "square": a unit quad over the whole atlas.
class SpriteShapes : public ::testing::Test {
 protected:
  // The files must be written before Find looks for them. Sprite ids follow the order of the
  // definitions: 0 is "tile", 1 "turned" and 2 "square". The animation "Blink" is used only by the
  // clone test.
  void SetUp() override {
    assets.Write("Resources/SpriteCollection/Shapes.json", R"({"name": "Shapes",
      "materials": [{"shader": "Sprite/BlendVertexColor"}], "spriteDefinitions": [
      {"name": "tile", "positions": [[1,0.5,0],[3,0.5,0],[1,1.5,0],[3,1.5,0]],
       "uvs": [[0.5,0],[1,0],[0.5,0.25],[1,0.25]], "indices": [0,2,1,1,2,3],
       "boundsCenter": [2,1,0], "boundsSize": [2,1,0],
       "untrimmedBoundsCenter": [2,1,0], "untrimmedBoundsSize": [4,2,0]},
      {"name": "turned", "positions": [[0,0,0],[1,0,0],[0,1,0],[1,1,0]],
       "uvs": [[0,1],[0,0],[1,1],[1,0]], "indices": [0,2,1,1,2,3], "flipped": 1,
       "boundsCenter": [0.5,0.5,0], "boundsSize": [1,1,0],
       "untrimmedBoundsCenter": [0.5,0.5,0], "untrimmedBoundsSize": [1,1,0]},
      {"name": "square", "positions": [[0,0,0],[1,0,0],[0,1,0],[1,1,0]],
       "uvs": [[0,0],[1,0],[0,1],[1,1]], "indices": [0,2,1,1,2,3],
       "boundsCenter": [0.5,0.5,0], "boundsSize": [1,1,0],
       "untrimmedBoundsCenter": [0.5,0.5,0], "untrimmedBoundsSize": [1,1,0]}]})");
    assets.Write("Resources/SpriteAnimation/Blink.json",
                 R"({"clips": [{"name": "blink", "fps": 2, "frames": [{"spriteId": 0}]}]})");
    shapes = SpriteCollectionData::Find("Shapes");
    ASSERT_NE(shapes, nullptr);
  }
  // Members are destroyed in reverse order: the collection is let go first, then the world, and
  // the files last.
  testing::TempAssets assets;
  testing::World w;
  std::shared_ptr<const SpriteCollectionData> shapes;
};

void ExpectNear(Vector2 got, Vector2 want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, kEps) << what;
  EXPECT_NEAR(got.y, want.y, kEps) << what;
}

TEST_F(SpriteShapes, ClipRectanglesCutTheDrawnPartAndItsTextureCoordinates) {
  struct Case {
    const char* what;
    int sprite;
    // Fractions of the untrimmed cell, not of the drawn part. For "tile" the cell is (0, 0)-(4,
    // 2), so a clip up to 0.5 ends at x = 2. The drawn part from 1 to 3 is then cut in half, and
    // its u range 0.5 to 1 ends at 0.75.
    Vector2 clipMin, clipMax;
    Vector2 lowerLeft, upperRight;  // drawn corners
    Vector2 uvLowerLeft, uvUpperRight;
    // The two opposite corners alone cannot tell a rotated sprite from an upright one. This third
    // corner can: for "turned" it is (0, 0.5), while an upright mapping between the same corners
    // would give (1, 1).
    Vector2 uvLowerRight;
  };
  const Case cases[] = {
      {"whole", 0, {0, 0}, {1, 1}, {1, 0.5f}, {3, 1.5f}, {0.5f, 0}, {1, 0.25f}, {1, 0}},
      {"left half of the cell",
       0,
       {0, 0},
       {0.5f, 1},
       {1, 0.5f},
       {2, 1.5f},
       {0.5f, 0},
       {0.75f, 0.25f},
       {0.75f, 0}},
      {"upper-right quarter",
       0,
       {0.5f, 0.5f},
       {1, 1},
       {2, 1},
       {3, 1.5f},
       {0.75f, 0.125f},
       {1, 0.25f},
       {1, 0.125f}},
      {"in the trimmed margin: no area",
       0,
       {0, 0},
       {0.2f, 1},
       {1, 0.5f},
       {1, 1.5f},
       {0.5f, 0},
       {0.5f, 0.25f},
       {0.5f, 0}},
      {"rotated in the atlas",
       1,
       {0, 0},
       {0.5f, 1},
       {0, 0},
       {0.5f, 1},
       {0, 1},
       {1, 0.5f},
       {0, 0.5f}},
  };
  for (const Case& c : cases) {
    auto* s = GameObject::Create(c.what)->AddComponent<ClippedSprite>();
    // Set before there is a sprite: the clip has to be remembered and applied when SetSprite
    // builds the mesh.
    s->SetClip(c.clipMin, c.clipMax);
    s->SetSprite(shapes, c.sprite);
    const auto& v = s->mesh()->vertices();
    const auto& uv = s->mesh()->uv();
    ASSERT_EQ(v.size(), 4u) << c.what;
    ExpectNear(Vector2(v[0].x, v[0].y), c.lowerLeft, c.what);
    ExpectNear(Vector2(v[3].x, v[3].y), c.upperRight, c.what);
    ExpectNear(uv[0], c.uvLowerLeft, c.what);
    ExpectNear(uv[3], c.uvUpperRight, c.what);
    ExpectNear(uv[1], c.uvLowerRight, c.what);
    Vector3 size = s->mesh()->bounds().size();
    EXPECT_NEAR(size.x, c.upperRight.x - c.lowerLeft.x, kEps) << c.what;
    // Six indices even for the case without area: 0.2 of the cell is x = 0.8, left of the drawn
    // part that starts at 1, so the quad collapses to zero width but keeps its triangles.
    EXPECT_EQ(s->mesh()->triangles().size(), 6u) << c.what;
  }
}

TEST_F(SpriteShapes, ClipChangesRebuildAndBadCornersAreTamed) {
  auto* s = GameObject::Create("c")->AddComponent<ClippedSprite>();
  s->SetSprite(shapes, 2);
  s->SetClipRect(Rect(0, 0, 0.25f, 1));
  EXPECT_NEAR(s->mesh()->vertices()[3].x, 0.25f, kEps);
  s->SetClip(Vector2(-1, 0.8f), Vector2(2, 0.2f));  // clamped, top taken up to the bottom
  // The corners are first clamped to 0..1, giving (0, 0.8) and (1, 0.2). The top would then be
  // below the bottom and is raised to 0.8, which leaves a quad of zero height instead of one
  // turned upside down.
  EXPECT_EQ(s->clipBottomLeft(), Vector2(0, 0.8f));
  EXPECT_EQ(s->clipTopRight(), Vector2(1, 0.8f));
  EXPECT_NEAR(s->mesh()->vertices()[0].y, s->mesh()->vertices()[3].y, kEps);
  s->SetClip(Vector2(0, 0), Vector2(1, 1));
  s->SetFlipX(true);
  // Flipping mirrors about the sprite's origin, so the corner at x = 1 moves to -1 and keeps its
  // index.
  EXPECT_NEAR(s->mesh()->vertices()[3].x, -1, kEps);
}

TEST_F(SpriteShapes, SlicedBordersKeepTheirSizeAndStretchTheMiddle) {
  struct Case {
    const char* what;
    Vector2 dimensions;
    // A fraction of the sprite's drawn size, the same on all four sides. On the 1 unit "square"
    // 0.25 is also 0.25 units.
    float border;
    SlicedSpriteAnchor anchor;
    bool borderOnly;
    // Expected grid lines: the four columns from left to right and the four rows from bottom to
    // top.
    std::vector<float> xs, ys;
    std::size_t indices;
  };
  // The grid has nine cells of six indices, 54 in all; without the middle cell 48 remain. The
  // anchor only shifts the lines, by half the size for the centre and the whole size for the upper
  // right. In the last case borders of 0.25 + 0.25 do not fit into 0.3 and shrink by 0.3 / 0.5 to
  // 0.15 each, while the rows, which have room, stay as they were.
  const Case cases[] = {
      {"stretched",
       {4, 2},
       0.25f,
       SlicedSpriteAnchor::LowerLeft,
       false,
       {0, 0.25f, 3.75f, 4},
       {0, 0.25f, 1.75f, 2},
       54},
      {"border only",
       {4, 2},
       0.25f,
       SlicedSpriteAnchor::LowerLeft,
       true,
       {0, 0.25f, 3.75f, 4},
       {0, 0.25f, 1.75f, 2},
       48},
      {"centred",
       {4, 2},
       0.25f,
       SlicedSpriteAnchor::MiddleCenter,
       false,
       {-2, -1.75f, 1.75f, 2},
       {-1, -0.75f, 0.75f, 1},
       54},
      {"upper right",
       {4, 2},
       0.25f,
       SlicedSpriteAnchor::UpperRight,
       false,
       {-4, -3.75f, -0.25f, 0},
       {-2, -1.75f, -0.25f, 0},
       54},
      {"narrower than its borders",
       {0.3f, 2},
       0.25f,
       SlicedSpriteAnchor::LowerLeft,
       false,
       {0, 0.15f, 0.15f, 0.3f},
       {0, 0.25f, 1.75f, 2},
       54},
  };
  for (const Case& c : cases) {
    auto* s = GameObject::Create(c.what)->AddComponent<SlicedSprite>();
    s->SetSprite(shapes, 2);
    s->SetDimensions(c.dimensions);
    s->SetBorder(c.border, c.border, c.border, c.border);
    s->SetAnchor(c.anchor);
    s->SetBorderOnly(c.borderOnly);
    const auto& v = s->mesh()->vertices();
    ASSERT_EQ(v.size(), 16u) << c.what;
    // The 16 vertices lie row by row from the bottom, so vertex i gives column i and vertex i * 4
    // gives row i.
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(v[static_cast<std::size_t>(i)].x, c.xs[static_cast<std::size_t>(i)], kEps)
          << c.what << " column " << i;
      EXPECT_NEAR(v[static_cast<std::size_t>(i * 4)].y, c.ys[static_cast<std::size_t>(i)], kEps)
          << c.what << " row " << i;
    }
    // The texture keeps its borders whatever the size.
    const auto& uv = s->mesh()->uv();
    EXPECT_NEAR(uv[1].x, 0.25f, kEps) << c.what;
    EXPECT_NEAR(uv[2].x, 0.75f, kEps) << c.what;
    EXPECT_NEAR(uv[8].y, 0.75f, kEps) << c.what;
    EXPECT_EQ(s->mesh()->triangles().size(), c.indices) << c.what;
    EXPECT_NEAR(s->mesh()->bounds().size().x, c.dimensions.x, kEps) << c.what;
  }
}

TEST_F(SpriteShapes, SlicedBordersAreClampedAndFollowTheAtlas) {
  auto* s = GameObject::Create("s")->AddComponent<SlicedSprite>();
  // The arguments are left, bottom, right, top. Negative values become 0 and those above 1 become
  // 1; left and right together make 1.4, so both are divided by it: 0.8 / 1.4 = 0.571 and 0.6 /
  // 1.4 = 0.429.
  s->SetBorder(0.8f, -1, 0.6f, 2);
  EXPECT_NEAR(s->borderLeft() + s->borderRight(), 1, kEps);
  EXPECT_NEAR(s->borderLeft(), 0.8f / 1.4f, kEps);
  EXPECT_EQ(s->borderBottom(), 0);
  EXPECT_EQ(s->borderTop(), 1);
  s->SetDimensions(Vector2(-3, 2));
  EXPECT_EQ(s->dimensions(), Vector2(0, 2));
  s->SetBorder(0.5f, 0, 0, 0);
  s->SetDimensions(Vector2(4, 4));
  s->SetSprite(shapes, 0);  // its atlas region is (0.5, 0)-(1, 0.25)
  const auto& uv = s->mesh()->uv();
  // The left border is half of the sprite, so the second column samples the middle of its atlas
  // region: 0.5 + 0.5 x 0.5 = 0.75. Using the fraction as it stands would give 0.5, the region's
  // left edge.
  EXPECT_NEAR(uv[1].x, 0.75f, kEps);
  EXPECT_NEAR(uv[15].y, 0.25f, kEps);
  EXPECT_NEAR(s->mesh()->vertices()[1].x, 1, kEps);  // half of the 2 units wide drawn part
}

TEST_F(SpriteShapes, TextMeshLaysOutCharactersAndColoursThem) {
  auto* t = GameObject::Create("label")->AddComponent<TextMesh>();
  t->SetText("ab c\n\xe4\xb8\xad");  // a Chinese character on the second line
  // The space and the line break make no glyph, and the three UTF-8 bytes of the last character
  // count as one.
  EXPECT_EQ(t->glyphCount(), 4);
  const auto& v = t->mesh()->vertices();
  // Four vertices per glyph put c, the third one, at index 8. A character advances by 1 unit, the
  // space included, so c is at x = 3; the second line starts again at x = 0, one unit lower.
  EXPECT_FLOAT_EQ(v[8].x, 3);  // c after the space
  EXPECT_FLOAT_EQ(v[12].x, 0);
  EXPECT_FLOAT_EQ(v[12].y, -1);
  t->SetColor(Color(1, 0, 0, 1));
  EXPECT_EQ(t->mesh()->colors32()[0], Color32(255, 0, 0, 255));
  // Taken before the gradient changes and compared after them: recolouring must not upload the
  // vertex positions again.
  int vertexUploads = t->mesh()->uploads().vertices;
  t->SetColor2(Color(0, 0, 1, 1));
  EXPECT_EQ(t->mesh()->colors32()[0], Color32(255, 0, 0, 255));  // no gradient yet
  t->SetUseGradient(true);
  EXPECT_EQ(t->mesh()->colors32()[0], Color32(0, 0, 255, 255));  // bottom
  EXPECT_EQ(t->mesh()->colors32()[2], Color32(255, 0, 0, 255));  // top
  EXPECT_EQ(t->mesh()->uploads().vertices, vertexUploads);
  t->SetText("");
  EXPECT_EQ(t->mesh()->vertexCount(), 0);
}

TEST_F(SpriteShapes, ToolkitCameraShowsPixelsPerMeterFromItsOrigin) {
  RenderSystem::Get().SetScreenSize(1280, 720);
  GameObject* go = GameObject::Create("camera");
  go->transform()->SetPosition(Vector3(10, 5, -10));
  auto* cam = go->AddComponent<Camera>();
  auto* tk = go->AddComponent<SpriteCamera>();
  EXPECT_EQ(tk->screenCamera(), cam);
  tk->SetPixelsPerMeter(60);
  EXPECT_TRUE(cam->orthographic());
  // Half the screen height in world units: 720 / (2 x 60) = 6.
  EXPECT_FLOAT_EQ(cam->orthographicSize(), 6);
  // The z of 10 is the distance from the camera at z = -10, so the result lies in the plane z = 0.
  // With the origin left at its default, the camera's position is the centre of the view.
  Vector3 centre = cam->ViewportToWorldPoint(Vector3(0.5f, 0.5f, 10));
  EXPECT_NEAR(centre.x, 10, kEps);
  EXPECT_NEAR(centre.y, 5, kEps);

  tk->SetOrthographicOrigin(SpriteCameraOrigin::BottomLeft);
  Vector3 lowerLeft = cam->ViewportToWorldPoint(Vector3(0, 0, 10));
  EXPECT_NEAR(lowerLeft.x, 10, kEps);
  EXPECT_NEAR(lowerLeft.y, 5, kEps);
  // One unit right and two up from the lower-left corner, at 60 pixels to a unit, is screen (60,
  // 120).
  Vector3 screen = cam->WorldToScreenPoint(Vector3(10 + 1, 5 + 2, 0));
  EXPECT_NEAR(screen.x, 60, 1e-3f);
  EXPECT_NEAR(screen.y, 120, 1e-3f);
  // The projection the back end gets agrees with the conversions.
  Vector4 clip = cam->projectionMatrix() * cam->worldToCameraMatrix() * Vector4(11, 7, 0, 1);
  // After the division by w, clip coordinates run from -1 to 1; adding 1 and halving gives the
  // fraction of the screen, here 60 of 1280 pixels.
  EXPECT_NEAR((clip.x / clip.w + 1) / 2, 60.0f / 1280, 1e-4f);
  EXPECT_NEAR((clip.y / clip.w + 1) / 2, 120.0f / 720, 1e-4f);

  RenderSystem::Get().SetScreenSize(640, 480);
  w.Step();  // a resized screen keeps the scale
  // 480 / (2 x 60) = 4: a lower screen shows less of the world at the same scale.
  EXPECT_FLOAT_EQ(cam->orthographicSize(), 4);
  tk->SetPixelsPerMeter(0);
  // The screen height is divided by this value, so zero must not be kept.
  EXPECT_GT(tk->pixelsPerMeter(), 0);
  tk->SetProjection(SpriteCameraProjection::Perspective);
  EXPECT_FALSE(cam->orthographic());
  // The origin is still the bottom left, yet a perspective camera must not carry a shift for it.
  EXPECT_EQ(cam->lensShift(), Vector2(0, 0));
}

TEST_F(SpriteShapes, ClonesKeepCollectionsAndLibrariesSetInCode) {
  // A copy at a new address, which a lookup by name would not return. The clone can hold this same
  // pointer only by taking it over from the original.
  auto madeInCode = std::make_shared<SpriteCollectionData>(*shapes);
  auto* s = GameObject::Create("s")->AddComponent<ClippedSprite>();
  s->SetSprite(madeInCode, 2);
  s->SetClip(Vector2(0, 0), Vector2(0.5f, 1));
  auto* a = s->gameObject()->AddComponent<SpriteAnimator>();
  a->SetLibrary(SpriteAnimation::Find("Blink"));
  GameObject* copy = GameObject::Instantiate(s->gameObject());
  auto* cs = copy->GetComponent<ClippedSprite>();
  ASSERT_NE(cs, nullptr);
  EXPECT_EQ(cs->collectionShared(), madeInCode);
  EXPECT_EQ(cs->spriteId(), 2);
  EXPECT_EQ(cs->clipTopRight(), Vector2(0.5f, 1));
  EXPECT_NEAR(cs->mesh()->vertices()[3].x, 0.5f, kEps);
  EXPECT_EQ(copy->GetComponent<SpriteAnimator>()->Library(), a->Library());
  // Rules out that the comparison above passed with two null libraries.
  EXPECT_NE(a->Library(), nullptr);
}

}  // namespace
}  // namespace engine
