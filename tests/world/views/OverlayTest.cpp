/*
 * Checks the two overlays drawn on the tile map: the Landmark mesh that colours cells by a test
 * function, and the MovePath sprites that vanish as the hero walks. The Landmark tests call a
 * static Generate function and then read the vertices, colours and submeshes of the single shared
 * instance. All fills come first in its vertex list and all outlines after them, and the index
 * arithmetic in the tests depends on that. The MovePath test places sprites by hand and moves a
 * fake hero over them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/GridMap.h"
#include "core/LayerManager.h"
#include "core/pools/PoolCtrl.h"
#include "platform/base/Application.h"
#include "render/canvas/SpriteCanvasPool.h"
#include "tests/render/canvas/CanvasTestSupport.h"
#include "tests/world/tilemap/TileMapFixture.h"
#include "world/views/FollowCamera.h"
#include "world/views/Landmark.h"
#include "world/views/MovePath.h"

namespace varnos {
namespace {

struct OverlayFixture : testing::TileMapFixture {
  OverlayFixture() : TileMapFixture(32, 32) {
    // The path is static and outlives the fixture, so the destructor clears it again to keep one
    // test's setting out of the next.
    engine::Application::SetPackagedAssetsPath(VARNOS_ASSETS_DIR);
  }
  ~OverlayFixture() { engine::Application::SetPackagedAssetsPath({}); }
  // Valid only after a Generate call: until then there is no instance, and this would dereference
  // null.
  Landmark& mark() { return *Landmark::instatnce(); }
  // The fill colour of the n-th cell, the outline colour of the n-th outline.
  engine::Color32 Fill(int n) { return mark().mesh->colors32()[static_cast<std::size_t>(4 * n)]; }
};

// Cells with x + y even pass the test.
bool Even(int x, int y) { return (x + y) % 2 == 0; }

TEST(LandmarkOverlay, CellSetsAndVertexCounts) {
  struct Case {
    const char* what;
    std::function<void(const SpriteTileMap&)> generate;
    int cells;
  };
  // A range r covers a square of 2r + 1 cells a side, hence 1, 9 and 25. The direction case leaves
  // out the origin and marks its four neighbours.
  const Case cases[] = {
      {"rect, range 0", [](auto& m) { Landmark::GenerateRect(5, 6, 0, m, Even); }, 1},
      {"rect, range 1", [](auto& m) { Landmark::GenerateRect(5, 6, 1, m, Even); }, 9},
      {"rect, range 2", [](auto& m) { Landmark::GenerateRect(5, 6, 2, m, Even); }, 25},
      {"direction", [](auto& m) { Landmark::GenerateDirection(5, 6, m, Even); }, 4},
      {"one", [](auto& m) { Landmark::GenerateOne(5, 6, m, Even); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OverlayFixture f;
    c.generate(*f.map);
    engine::Mesh& mesh = *f.mark().mesh;
    // Staggered: four fill vertices and eight outline vertices (four lines) a cell.
    ASSERT_EQ(mesh.vertexCount(), 12 * c.cells);
    EXPECT_EQ(mesh.triangles().size(), static_cast<std::size_t>(6 * c.cells));
    ASSERT_EQ(mesh.subMeshCount(), 2);
    EXPECT_EQ(mesh.subMesh(1).topology, engine::MeshTopology::Lines);
    std::vector<std::int32_t> lines;
    // The outline indices start right after the last fill vertex and run on without a gap: 9 cells
    // give 36 to 107.
    for (int i = 4 * c.cells; i < 12 * c.cells; ++i) lines.push_back(i);
    EXPECT_EQ(mesh.subMesh(1).indices, lines);
    EXPECT_TRUE(mesh.uv().empty());
    EXPECT_EQ(f.world.errors, std::vector<std::string>{});
  }
}

TEST(LandmarkOverlay, OrderShapeAndColoursOfTheCells) {
  OverlayFixture f;
  Landmark::GenerateDirection(5, 6, *f.map, Even);
  Landmark& l = f.mark();
  // The order is part of the check: +x, -x, +y, then -y from the origin (5, 6).
  const int cells[4][2] = {{6, 6}, {4, 6}, {5, 7}, {5, 5}};
  float sx = f.map->data.tileSize.x, sy = f.map->data.tileSize.y;
  for (int n = 0; n < 4; ++n) {
    SCOPED_TRACE(n);
    engine::Vector3 p = f.map->CoordinateToPostion(cells[n][0], cells[n][1]);
    auto v = [&](int k) { return l.vertices[static_cast<std::size_t>(4 * n + k)]; };
    // A staggered cell is a diamond reaching half a tile width to each side but a full tileSize.y
    // up and down. A 1 x 0.5 tile at (3, 2) has the corners (2.5, 2), (3, 2.5), (3.5, 2) and (3,
    // 1.5).
    EXPECT_EQ(v(0), engine::Vector3(p.x - sx / 2, p.y, p.z));
    EXPECT_EQ(v(1), engine::Vector3(p.x, p.y + sy, p.z));
    EXPECT_EQ(v(2), engine::Vector3(p.x + sx / 2, p.y, p.z));
    EXPECT_EQ(v(3), engine::Vector3(p.x, p.y - sy, p.z));
    // Odd neighbours of an odd origin fail the test: red fill, light-red outline.
    bool yes = Even(cells[n][0], cells[n][1]);
    // The coordinate sums are 12, 10, 12 and 10, all even, so every cell in this loop takes the
    // yes colours. The no fill is checked by the last GenerateOne call below.
    EXPECT_EQ(l.colors[static_cast<std::size_t>(4 * n)],
              yes ? Landmark::kFillYes : Landmark::kFillNo);
    // Four cells with four fill vertices each put the first outline at 16; every outline then
    // takes eight, so cell 2 starts at 32.
    auto outline = static_cast<std::size_t>(16 + 8 * n);
    EXPECT_EQ(l.colors[outline], yes ? Landmark::kLineYes : Landmark::kLineNo);
    // Outline pairs: left-top, top-right, right-bottom, bottom-left.
    EXPECT_EQ(l.vertices[outline], v(0));
    EXPECT_EQ(l.vertices[outline + 1], v(1));
    EXPECT_EQ(l.vertices[outline + 6], v(3));
    EXPECT_EQ(l.vertices[outline + 7], v(0));
  }
  Landmark::GenerateOne(5, 5, *f.map, Even);
  EXPECT_EQ(f.Fill(0), engine::Color32(Landmark::kFillYes));
  // A null test function is allowed and counts as a failed test for the cell.
  Landmark::GenerateOne(5, 6, *f.map, nullptr);
  EXPECT_EQ(f.Fill(0), engine::Color32(Landmark::kFillNo));
}

TEST(LandmarkOverlay, RectangularMapsOutlineWithQuads) {
  OverlayFixture f;
  f.map->data.tileType = 0;
  Landmark::GenerateRect(3, 3, 1, *f.map, Even);
  engine::Mesh& mesh = *f.mark().mesh;
  // Here a cell takes four fill and four outline vertices, 72 for the nine cells, instead of the
  // twelve a staggered cell needs.
  EXPECT_EQ(mesh.vertexCount(), 8 * 9);
  EXPECT_EQ(mesh.triangles().size(), static_cast<std::size_t>(12 * 9));
  EXPECT_EQ(mesh.subMesh(1).indices.size(), static_cast<std::size_t>(4 * 9));
  // Any other kind of map draws nothing, yet keeps the index steps.
  f.map->data.tileType = 5;
  Landmark::GenerateRect(3, 3, 1, *f.map, Even);
  // This reads through the reference taken before the second call, so the overlay has to refill
  // its mesh object rather than replace it.
  EXPECT_EQ(mesh.vertexCount(), 0);
}

TEST(LandmarkOverlay, MadeOnceHiddenShownAndOrderedInTheLowLayer) {
  OverlayFixture f;
  EXPECT_EQ(Landmark::instatnce(), nullptr);
  Landmark::Hide();  // nothing to hide yet
  f.go->transform()->SetPosition({2, 3, 0});
  Landmark::GenerateOne(1, 1, *f.map, Even);
  Landmark* l = Landmark::instatnce();
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->gameObject()->name(), "Landmark");
  EXPECT_EQ(l->transform()->position(), engine::Vector3(2, 3, 0));
  EXPECT_EQ(l->gameObject()->layer(), LayerManager::playerLayer());
  EXPECT_EQ(l->meshRenderer->sortingOrder(), 2 * 10 - 32768);
  EXPECT_EQ(l->meshRenderer->sharedMaterials().size(), 2u);
  ASSERT_TRUE(l->tweenAlpah);
  EXPECT_EQ(l->tweenAlpah->style, engine::TweenStyle::PingPong);
  EXPECT_EQ(l->tweenAlpah->from, 1);
  EXPECT_EQ(l->tweenAlpah->to, 0.5f);
  Landmark::Hide();
  EXPECT_FALSE(l->gameObject()->activeSelf());
  // The map moves while the overlay is hidden, yet the overlay is expected at (2, 3, 0)
  // afterwards: it takes the map's position when it is made and not on later calls.
  f.go->transform()->SetPosition({9, 9, 0});
  Landmark::GenerateRect(1, 1, 1, *f.map, Even);
  EXPECT_EQ(Landmark::instatnce(), l);
  EXPECT_TRUE(l->gameObject()->activeSelf());
  EXPECT_EQ(l->transform()->position(), engine::Vector3(2, 3, 0));
}

TEST(LandmarkOverlay, TheScreenGetsAMarginOfFillsAndOneRowFewerOutlines) {
  OverlayFixture f;
  engine::GameObject* go = engine::GameObject::Create("MapCamera");
  go->transform()->SetPosition({6, 4, -10});
  go->AddComponent<engine::Camera>();
  go->AddComponent<engine::SpriteCamera>()->SetPixelsPerMeter(160);
  auto* camera = go->AddComponent<FollowCamera>();
  camera->SetView(engine::Plane(engine::Vector3(0, 0, -1), engine::Vector3(0, 0, 0)),
                  f.go->transform(), {-100, -100, 200, 200});
  engine::Vector3 min, max;
  // The same view that GenerateMesh has to find for itself, turned into tile columns and rows,
  // gives the expected counts. SetView must have run before this.
  camera->GetView(min, max);
  int c0 = 0, r0 = 0, c1 = 0, r1 = 0;
  f.map->GetTileAtPosition(min, c0, r0);
  f.map->GetTileAtPosition(max, c1, r1);
  Landmark::GenerateMesh(*f.map, Even);
  // From c0 to c1 inclusive is c1 - c0 + 1 columns, and one more on each side makes + 3: columns 4
  // to 9 become 3 to 10, which is 8. Outline rows get + 2, one row fewer than the fills.
  int columns = c1 - c0 + 3;
  int fills = columns * (r1 - r0 + 3);
  int outlines = columns * (r1 - r0 + 2);
  engine::Mesh& mesh = *f.mark().mesh;
  EXPECT_EQ(mesh.triangles().size(), static_cast<std::size_t>(6 * fills));
  EXPECT_EQ(mesh.vertexCount(), 4 * fills + 8 * outlines);
  // The first fill is the cell of column c0 - 1, row r0 - 1.
  int x = 0, y = 0;
  SpriteTileMap::TileXYToCoordinate(c0 - 1, r0 - 1, x, y);
  engine::Vector3 p = f.map->CoordinateToPostion(x, y);
  EXPECT_EQ(f.mark().vertices[1], engine::Vector3(p.x, p.y + f.map->data.tileSize.y, p.z));
}

TEST(MovePathOverlay, StepsReturnTheirCellsSpritesToThePool) {
  OverlayFixture f;
  testing::FakeSceneObj hero;
  MovePath::getHero = [&hero]() -> ICanvasSceneObj* { return &hero; };
  MovePath* path = MovePath::CreateMovePath();
  EXPECT_EQ(MovePath::CreateMovePath(), path);
  EXPECT_EQ(path->gameObject()->name(), "MovePath");
  // Without this frame path would not yet listen to the hero, and the moves below would remove
  // nothing.
  f.world.Step();  // its first frame hooks the hero
  EXPECT_EQ(hero.change.size(), 1u);
  SpriteCanvasPool& pool = SpriteCanvasPool::Instance();
  std::vector<SpriteCanvas*> canvases;
  for (int i = 0; i < 3; ++i) {
    SpriteCanvas* c = pool.GetSpriteCanvas("newsence", 2);
    ASSERT_NE(c, nullptr);
    canvases.push_back(c);
    // The key is the packed cell, so the three sprites stand on (1, 0), (2, 0) and (3, 0), and a
    // move to one of these finds its sprite.
    path->curSprite[Korbane::GridMap::GetPoint(i + 1, 0)] = engine::Ref<SpriteCanvas>(c);
  }
  path->SetLowLayer(CanvasWeight::Weight3);
  for (SpriteCanvas* c : canvases) {
    ASSERT_FALSE(c->renderOrders().empty());
    EXPECT_EQ(c->renderOrders().front().sortingOrder(), 3 * 10 - 32768);
  }

  hero.MoveTo(1, 0);
  EXPECT_EQ(path->curSprite.size(), 2u);
  EXPECT_FALSE(canvases[0]->gameObject()->activeSelf());
  // Being inactive isn't enough: the pool's record of the canvas must be gone too, which shows
  // that it was handed back.
  EXPECT_EQ(PoolCtrl::FindRecord(canvases[0]), nullptr);
  hero.MoveTo(5, 5);  // no sprite there
  EXPECT_EQ(path->curSprite.size(), 2u);
  EXPECT_TRUE(canvases[1]->gameObject()->activeSelf());

  MovePath::HideMovePath();
  EXPECT_TRUE(path->curSprite.empty());
  EXPECT_FALSE(canvases[1]->gameObject()->activeSelf());
  EXPECT_FALSE(canvases[2]->gameObject()->activeSelf());
}

}  // namespace
}  // namespace varnos
