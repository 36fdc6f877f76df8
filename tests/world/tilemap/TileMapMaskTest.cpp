/*
 * Tests the mask that covers a tile map with quads and opens where map points are opened.
 * MaskFixture adds the mask under the fixture's map and executes it, after which the tests read
 * its chunks directly. Opening a point changes the keys of the cells around it, and a later Build
 * uploads the new texture coordinates. Other tests cover fading, the split into chunks and the
 * sorting order.
 */
#include "world/tilemap/TileMapMask.h"

#include <gtest/gtest.h>

#include "core/GridMap.h"
#include "core/curves/Curve.h"
#include "tests/world/tilemap/TileMapFixture.h"

namespace varnos {
namespace {

struct MaskFixture : testing::TileMapFixture {
  TileMapMask* mask = nullptr;
  explicit MaskFixture(int w = 8, int h = 8) : TileMapFixture(w, h) {
    auto* m = engine::GameObject::Create("blackMask", go->transform());
    mask = m->AddComponent<TileMapMask>();
    mask->SetMatName("WarMaterial");
    mask->Execute();
  }
  // Sums over the chunks, so a quad held by two chunks counts twice.
  std::size_t Quads() const {
    std::size_t n = 0;
    for (const auto& c : mask->warchunk) n += c->tileMeshs.size();
    return n;
  }
};

TEST(FogOfWar, CoversTheMapWithItsMargins) {
  struct Case {
    int w, h;
  };
  for (Case c : {Case{8, 8}, Case{5, 12}, Case{1, 1}}) {
    MaskFixture f(c.w, c.h);
    // The mask is 6 cells wider and 10 higher than the map: 8 x 8 gives 14 x 18 = 252 quads and
    // 1008 vertices, and even 1 x 1 gives 7 x 11 = 77 quads.
    EXPECT_EQ(f.Quads(), static_cast<std::size_t>((c.w + 6) * (c.h + 10)));
    ASSERT_EQ(f.mask->warchunk.size(), 1u);
    EXPECT_EQ(f.mask->warchunk[0]->mesh->vertexCount(), (c.w + 6) * (c.h + 10) * 4);
  }
  MaskFixture f(4, 4);
  f.map->data.tileSize.x = 2;
  // The mask cell that covers map cell (xPos, yPos) has key (xPos, yPos + 6).
  int xPos = 0, yPos = 0;
  SpriteTileMap::TileXYToCoordinate(3, 5, xPos, yPos);
  EXPECT_EQ(f.mask->KeyOf(xPos, yPos + 6), 0);
}

TEST(FogOfWar, CornersOpenCloseAndPickTheirAtlasCell) {
  MaskFixture f;
  TileMapMask& m = *f.mask;
  // A point is a corner shared by four cells, and each of them records it in a different bit of
  // its key: 2, 1, 8 and 4 below.
  m.SetTileOpen(4, 9, true);
  EXPECT_EQ(m.KeyOf(4, 9), 2);
  EXPECT_EQ(m.KeyOf(3, 9), 1);
  EXPECT_EQ(m.KeyOf(4, 10), 8);
  EXPECT_EQ(m.KeyOf(3, 10), 4);
  // The four corners of cell (4, 9): points (4, 9), (5, 9), (4, 8) and (5, 8).
  m.SetTileOpen(5, 9, true);
  m.SetTileOpen(4, 8, true);
  m.SetTileOpen(5, 8, true);
  // All four corners are open: 2 from (4, 9), 1 from (5, 9), 8 from (4, 8) and 4 from (5, 8).
  EXPECT_EQ(m.KeyOf(4, 9), 15);
  // Counted before Build, to show that four opened points cost a single upload.
  auto uploads = m.warchunk[0]->mesh->uploads();
  m.Build();
  EXPECT_EQ(m.warchunk[0]->mesh->uploads().uvs, uploads.uvs + 1);
  const auto& cell = m.warchunk[0]->tileMeshs.at(Korbane::GridMap::GetPoint(4, 9));
  EXPECT_EQ(m.warchunk[0]->mesh->uv()[static_cast<std::size_t>(cell.index)],
            engine::Vector2(0.75f + 0.005f, 0.005f));  // column 3, row 0
  m.Build();                                           // nothing changed: nothing uploaded
  EXPECT_EQ(m.warchunk[0]->mesh->uploads().uvs, uploads.uvs + 1);
  for (auto [x, y] : {std::pair{5, 8}, {4, 8}, {5, 9}, {4, 9}}) m.SetTileOpen(x, y, false);
  for (auto [x, y] : {std::pair{4, 9}, {3, 9}, {4, 10}, {3, 10}, {5, 8}})
    EXPECT_EQ(m.KeyOf(x, y), 0) << x << "," << y;
  // A point off the mask changes nothing; Reset closes everything.
  m.SetTileOpen(500, 500, true);
  m.SetTileOpen(2, 7, true);
  m.Reset();
  EXPECT_EQ(m.KeyOf(2, 7), 0);
}

TEST(FogOfWar, FadesInCellsAndTheMaterialAlpha) {
  MaskFixture f;
  TileMapWarChunk& c = *f.mask->warchunk[0];
  std::int32_t key = Korbane::GridMap::GetPoint(4, 9);
  TileMesh& cell = c.tileMeshs.at(key);
  c.SetCellAlpha(cell, 0);
  // The chunk fades the cells listed here by key. The first 0.1 s takes the alpha from 0 to 153,
  // which is 0.6 of 255, and the second ends at 255 and drops the key from the list.
  c.tileLeepMesh.push_back(key);
  auto colors = c.mesh->uploads().colors;
  c.Tick(0.1f);
  EXPECT_EQ(c.colors[static_cast<std::size_t>(cell.index)].a, 153);
  EXPECT_EQ(c.mesh->uploads().colors, colors + 1);
  c.Tick(0.1f);
  EXPECT_EQ(c.colors[static_cast<std::size_t>(cell.index)].a, 255);
  EXPECT_TRUE(c.tileLeepMesh.empty());
  c.Tick(0.1f);  // an empty list uploads nothing
  EXPECT_EQ(c.mesh->uploads().colors, colors + 2);

  f.mask->SetAlpha(0);
  int ended = 0;
  f.mask->CurveAlphe(0.8f, [&ended] { ++ended; });
  for (int i = 0; i < 20; ++i) {
    f.world.Step(0.02);
    // The fixture adds no object that ticks the curves, so the test does it by hand after each
    // step. The 20 steps make 0.4 s.
    Curve::Tick();
  }
  EXPECT_NEAR(c.renderer->sharedMaterial()->color().a, 0.8f, 1e-4);
  EXPECT_EQ(ended, 1);
}

TEST(FogOfWar, AQuadAtAChunkBoundaryIsHeldByBothChunks) {
  // 100 x 160 cells: (106 x 170) quads need two chunks.
  MaskFixture f(100, 160);
  ASSERT_EQ(f.mask->warchunk.size(), 2u);
  // 106 x 170 is 18020 quads, plus one for the copy at the seam. The first chunk takes 16249 of
  // them, or 64996 vertices, and the second the remaining 1772.
  EXPECT_EQ(f.Quads(), static_cast<std::size_t>(106 * 170) + 1);
  EXPECT_LT(f.mask->warchunk[0]->index, TileMapWarChunk::kMaxVertices);
  EXPECT_EQ(f.mask->warchunk[0]->index, 16249 * 4);
  // The seam quad is the first of the second chunk.
  const TileMapWarChunk& second = *f.mask->warchunk[1];
  std::int32_t seam = 0;
  // A cell's index is its first vertex within its own chunk, so index 0 marks the chunk's first
  // quad.
  for (const auto& [k, cell] : second.tileMeshs)
    if (cell.index == 0) seam = k;
  int x = Korbane::GridMap::GetX(seam), y = Korbane::GridMap::GetY(seam);
  EXPECT_EQ(f.mask->ChunksHolding(x, y), 2);
  f.mask->SetTileOpen(x, y, true);
  // Both copies must take the new key, or the seam would show two states at one place.
  for (const auto& c : f.mask->warchunk) EXPECT_EQ(c->tileMeshs.at(seam).m_uvKey, 2);
  // A second generation reuses the pooled chunks.
  f.mask->GenerateMesh(f.map);
  EXPECT_EQ(f.mask->warchunk.size(), 2u);
  EXPECT_TRUE(f.mask->poolwarchunk.empty());
}

TEST(FogOfWar, DrawsAsACanvasOfTheHighLayer) {
  MaskFixture f;
  f.mask->SetHighLayer(CanvasWeight::Weight1);
  EXPECT_EQ(f.mask->sortOrder, CanvasBase::HighOrder(CanvasWeight::Weight1));
  for (const auto& c : f.mask->warchunk)
    EXPECT_EQ(c->renderer->sortingOrder(), CanvasBase::HighOrder(CanvasWeight::Weight1));
  // Chunks made later take the kept order.
  f.mask->GenerateMesh(f.map);
  EXPECT_EQ(f.mask->warchunk[0]->renderer->sortingOrder(),
            CanvasBase::HighOrder(CanvasWeight::Weight1));
}

}  // namespace
}  // namespace varnos
