/*
 * Exercises the tile map from coordinate conversion through stored values to the meshes built from
 * them. Writes go into 32 x 32 chunks and mark them dirty, and Build turns dirty chunks into
 * vertices, UVs and colours, so a test that looks at a mesh must build first. Joined sprites also
 * keep corner keys per layer, which neighbouring cells share and which select the UVs. Other tests
 * cover walkability, layer lookups, colliders, and stored data of a wrong shape or size, which is
 * logged and cut down instead of being used as it is.
 */
#include "world/tilemap/SpriteTileMap.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/GridMap.h"
#include "platform/objects/Template.h"
#include "tests/world/tilemap/TileMapFixture.h"
#include "world/tilemap/TileTriggerEvent.h"
#include "world/tilemap/TileValue.h"

namespace varnos {
namespace {

using testing::TileMapFixture;
using GM = Korbane::GridMap;

// The expected values fit xPos = x - floor(y / 2) and yPos = x + ceil(y / 2). For (3, 5) that is 3
// - 2 = 1 and 3 + 3 = 6. Going back, y = yPos - xPos = 5 and x = 1 + 5 / 2 = 3.
TEST(TileMapConversions, ColumnRowAndCellOnOddAndEvenRows) {
  struct Case {
    int x, y, xPos, yPos;
    bool inverse;
  };
  // In the row -1 case, (2, -1) gives (3, 2). The way back finds y = 2 - 3 = -1, but -1 / 2
  // truncates to 0, so x comes out as 3 instead of 2.
  const Case cases[] = {
      {0, 0, 0, 0, true},
      {3, 5, 1, 6, true},
      {3, 4, 1, 5, true},
      {0, 1, 0, 1, true},
      {5, 2, 4, 6, true},
      {7, 7, 4, 11, true},
      {0, 127, -63, 64, true},
      {2, -1, 3, 2, false},  // rows below 0 floor one way and truncate the
                             // other
      {0, -3, 2, -1, false},
  };
  for (const Case& c : cases) {
    int xPos = 0, yPos = 0;
    SpriteTileMap::TileXYToCoordinate(c.x, c.y, xPos, yPos);
    EXPECT_EQ(xPos, c.xPos) << c.x << "," << c.y;
    EXPECT_EQ(yPos, c.yPos) << c.x << "," << c.y;
    int x = 0, y = 0;
    SpriteTileMap::CoordinationToTileXY(xPos, yPos, x, y);
    EXPECT_EQ(x == c.x && y == c.y, c.inverse) << c.x << "," << c.y;
  }
}

TEST(TileMapConversions, WorldPointsBackToTheirTiles) {
  TileMapFixture f(16, 16);
  // The map is moved off the origin so that a conversion which forgets the map's own position
  // fails.
  f.go->transform()->SetPosition({5, -3, 0});
  // Odd and even rows are mixed because they are shifted against each other, and the first and
  // last rows and columns are included because their points lie nearest the border.
  for (int y : {0, 1, 2, 3, 8, 9, 14, 15})
    for (int x : {0, 1, 7, 15}) {
      engine::Vector3 anchor = f.map->GetTilePositionAmend(x, y);
      for (engine::Vector3 d : {engine::Vector3(0.1f, 0, 0), engine::Vector3(-0.1f, 0.05f, 0),
                                engine::Vector3(0, -0.1f, 0)}) {
        int cx = -1, cy = -1;
        bool on = f.map->GetTileAtPosition(anchor + d, cx, cy);
        EXPECT_TRUE(on && cx == x && cy == y) << x << "," << y << " -> " << cx << "," << cy;
        int xPos = 0, yPos = 0, ex = 0, ey = 0;
        f.map->GetTileCoordinate(anchor + d, xPos, yPos);
        SpriteTileMap::TileXYToCoordinate(x, y, ex, ey);
        EXPECT_TRUE(xPos == ex && yPos == ey);
      }
      int xPos = 0, yPos = 0;
      SpriteTileMap::TileXYToCoordinate(x, y, xPos, yPos);
      EXPECT_EQ(f.map->CoordinateToPostion(xPos, yPos), anchor);
    }
}

TEST(TileMapConversions, EdgesOfTheMap) {
  TileMapFixture f(8, 8);
  int x = 9, y = 9;
  // The top and right borders are off the map; the values are still written.
  EXPECT_FALSE(f.map->GetTileAtPosition({8.2f, 0.6f, 0}, x, y));
  EXPECT_EQ(x, 8);
  EXPECT_FALSE(f.map->GetTileAtPosition({0.5f, 4.0f + 0.5f, 0}, x, y));
  EXPECT_TRUE(f.map->GetTileAtPosition({0.5f, 0.5f, 0}, x, y));
  // A tile width of 0 cannot be divided by: the call answers false and writes 0, 0, unlike a point
  // off the map, which keeps its computed column.
  f.map->data.tileSize.x = 0;
  EXPECT_FALSE(f.map->GetTileAtPosition({0.5f, 0.5f, 0}, x, y));
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  f.map->data.tileSize.x = 1;
  // Type 0 is a plain grid without shifted rows, so the column is simply 2.5 / 1 cut to 2. The
  // unknown type 7 below is refused.
  f.map->data.tileType = 0;
  EXPECT_TRUE(f.map->GetTileAtPosition({2.5f, 1.2f, 0}, x, y));
  EXPECT_EQ(x, 2);
  EXPECT_EQ(y, 2);
  f.map->data.tileType = 7;
  EXPECT_FALSE(f.map->GetTileAtPosition({2.5f, 1.2f, 0}, x, y));
}

// A raw cell value holds the sprite id and the flip flags together. GetTile strips the flags,
// GetTileFlags returns them alone, and -1 marks an empty cell, which cannot carry flags.
TEST(TileLayerValues, FlagsEmptyCellsAndRepeatedWrites) {
  TileMapFixture f;
  SpriteTileMap& m = *f.map;
  m.SetTile(4, 4, 1, testing::kFloor | TileValue::FlipX);
  EXPECT_EQ(m.GetTile(4, 4, 1), testing::kFloor);
  EXPECT_EQ(m.GetTileFlags(4, 4, 1), TileValue::FlipX);
  m.SetTile(4, 4, 1, testing::kWall);  // keeps the cell's flags
  std::int32_t raw = 0;
  EXPECT_TRUE(m.GetRawTileValue(4, 4, 1, raw));
  EXPECT_EQ(raw, testing::kWall | TileValue::FlipX);
  m.SetTileFlags(5, 5, 1, TileValue::FlipY);  // empty stays empty
  EXPECT_EQ(m.GetTile(5, 5, 1), -1);
  // Clearing takes the flags along with the sprite, so the next tile in this cell does not inherit
  // the old flip.
  m.SetTile(4, 4, 1, -1);
  EXPECT_EQ(m.GetTile(4, 4, 1), -1);
  EXPECT_EQ(m.GetTileFlags(4, 4, 1), 0);
  // Bad layers and cells are ignored.
  m.SetTile(1, 1, 4, 0);
  m.SetTile(1, 1, -1, 0);
  m.SetTile(-1, 0, 1, 0);
  m.SetTile(64, 0, 1, 0);
  EXPECT_EQ(m.GetTile(1, 1, 4), -1);
  EXPECT_FALSE(m.GetRawTileValue(64, 0, 1, raw));
  // The first cell of a chunk reads like any other; a second equal write leaves it clean.
  m.Build();
  m.SetTile(32, 32, 1, testing::kFloor);
  EXPECT_EQ(m.GetTile(32, 32, 1), testing::kFloor);
  m.Build();
  m.SetTile(32, 32, 1, testing::kFloor);
  int offset = 0;
  EXPECT_FALSE(m.layers[1].ChunkAt(32, 32, offset)->dirty);
  EXPECT_EQ(offset, 0);
}

// Partial chunks round up: 100 x 70 cells need 4 x 3 chunks. Its last cell (99, 69) is column 3,
// row 5 of the last chunk, so its offset is 5 * 32 + 3 = 163.
TEST(TileLayerChunks, SizesAndOffsets) {
  struct Case {
    int w, h, cols, rows;
  };
  for (Case c :
       {Case{128, 128, 4, 4}, Case{100, 70, 4, 3}, Case{32, 1, 1, 1}, Case{33, 64, 2, 2}}) {
    TileMapFixture f(c.w, c.h);
    EXPECT_EQ(f.map->layers[0].numColumns, c.cols);
    EXPECT_EQ(f.map->layers[0].numRows, c.rows);
    EXPECT_EQ(f.map->layers[0].chunks.size(), static_cast<std::size_t>(c.cols * c.rows));
    int offset = 0;
    EXPECT_EQ(f.map->layers[0].ChunkAt(c.w - 1, c.h - 1, offset), &f.map->layers[0].chunks.back());
    EXPECT_EQ(offset, ((c.h - 1) % 32) * 32 + (c.w - 1) % 32);
  }
}

// A joined tile takes four sub-quads of four vertices, so a full chunk has 1024 * 16 = 16384
// vertices. Larger chunks or more quads per tile eat into the remaining room.
TEST(TileLayerChunks, AFullChunkOfJoinedTilesStaysUnderTheVertexLimit) {
  TileMapFixture f(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) f.map->SetTile(x, y, 1, testing::kJoined);
  f.map->Build();
  const auto& mesh = *f.map->layers[1].chunks[0].mesh;
  EXPECT_EQ(mesh.vertexCount(), 32 * 32 * 16);
  EXPECT_LT(mesh.vertexCount(), 65535);
}

// Gives 0 when the layer holds no joining table for the sprite, so callers can ask before the
// first joined tile is written.
std::int32_t KeyAt(const SpriteTileLayer& layer, int xPos, int yPos) {
  const TileSplicingSprite* s = layer.FindSplicing(testing::kJoined);
  return s ? s->Key(GM::GetPoint(xPos, yPos)) : 0;
}

// Tile (2, 3) has coordinate (1, 4) and marks four corner cells. Corner i lies at (1 + (i & 1), 4
// + (i >> 1)) and gets bit 1 << i, hence 1, 2, 4 and 8.
TEST(TileLayerJoining, CornerKeysFollowWritesAndClears) {
  TileMapFixture f;
  SpriteTileMap& m = *f.map;
  m.SetTile(2, 3, 1, testing::kJoined);
  const SpriteTileLayer& layer = m.layers[1];
  EXPECT_EQ(KeyAt(layer, 1, 4), 1);
  EXPECT_EQ(KeyAt(layer, 2, 4), 2);
  EXPECT_EQ(KeyAt(layer, 1, 5), 4);
  EXPECT_EQ(KeyAt(layer, 2, 5), 8);
  // A neighbour sharing the corner cell (2, 5) adds to it.
  int x = 0, y = 0;
  SpriteTileMap::CoordinationToTileXY(2, 5, x, y);
  m.SetTile(x, y, 1, testing::kJoined);
  // Coordinate (2, 5) is tile (3, 3), whose own corner 0 adds bit 1 to the 8 already there.
  EXPECT_EQ(KeyAt(layer, 2, 5), 9);
  // Replacing by a plain sprite takes the bits away and removes emptied entries.
  m.SetTile(2, 3, 1, testing::kFloor);
  EXPECT_EQ(KeyAt(layer, 2, 5), 1);
  EXPECT_FALSE(layer.FindSplicing(testing::kJoined)->Has(GM::GetPoint(1, 4)));
  m.ClearTile(x, y, 1);
  EXPECT_TRUE(layer.FindSplicing(testing::kJoined)->splicingUVs.empty());
  // A plain tile whose front attach sprite is joined joins under that sprite.
  m.SetTile(2, 3, 1, testing::kDecorated);
  EXPECT_EQ(KeyAt(layer, 2, 5), 8);
}

TEST(TileLayerJoining, SubQuadsTakeTheUVsOfTheirCornerKeys) {
  TileMapFixture f;
  SpriteTileMap& m = *f.map;
  const engine::SpriteDefinition& joined = *m.sprites().Definition(testing::kJoined);
  auto expectQuads = [&](int x, int y) {
    int off = 0;
    TileMapChunk* chunk = m.layers[1].ChunkAt(x, y, off);
    // A failed assertion leaves just this lambda, not the test, so the checks after the call still
    // run.
    const VerticesIndex* v = chunk->Drawn(off);
    ASSERT_NE(v, nullptr);
    int xPos = 0, yPos = 0;
    SpriteTileMap::TileXYToCoordinate(x, y, xPos, yPos);
    for (int i = 0; i < 4; ++i) {
      int key = KeyAt(m.layers[1], xPos + (i & 1), yPos + (i >> 1));
      // Corner i is stored as sub-quad (i + 2) % 4, so corners 0, 1, 2, 3 are found at quads 2, 3,
      // 0, 1. A key of 0 falls back to the corner's own bit, the look of a tile without
      // neighbours.
      auto want = GameSpriteDefinition::GetTileMeshUVs(joined, key == 0 ? 1 << i : key);
      for (int k = 0; k < 4; ++k)
        EXPECT_EQ(chunk->mesh->uv()[static_cast<std::size_t>(v->index + 4 * ((i + 2) % 4) + k)],
                  want[static_cast<std::size_t>(k)])
            << "corner " << i;
    }
  };
  m.SetTile(2, 3, 1, testing::kJoined);
  m.Build();
  expectQuads(2, 3);
  // A neighbour in another chunk changes the keys; the clean chunk is only refreshed.
  int x = 0, y = 0;
  SpriteTileMap::CoordinationToTileXY(2, 5, x, y);
  m.SetTile(x, y, 1, testing::kJoined);
  m.Build();
  // The first tile's corner at (2, 5) now has key 9 instead of 8, so its UVs must have changed
  // although the tile itself was not written again.
  expectQuads(2, 3);
  expectQuads(x, y);
  // The values fit a 4 x 4 sheet numbered from the top left. Key 15 is the last column of the
  // bottom row, starting at u = 0.75, and key 0 the first column of the top row. The inset of
  // 0.001 keeps the corners inside their own picture.
  EXPECT_EQ(GameSpriteDefinition::GetTileMeshUVs(joined, 15)[0],
            engine::Vector2(0.75f + 0.001f, 0.001f));
  EXPECT_EQ(GameSpriteDefinition::GetTileMeshUVs(joined, 0)[3],
            engine::Vector2(0.25f - 0.001f, 1 - 0.001f));
}

TEST(TileLayerBuild, OnlyDirtyChunksAreRebuiltAndEffectsReuploadTheirArray) {
  TileMapFixture f;
  SpriteTileMap& m = *f.map;
  m.SetTile(1, 1, 1, testing::kFloor);
  m.SetTile(40, 40, 1, testing::kFloor);
  m.Build();
  int off = 0;
  TileMapChunk* a = m.layers[1].ChunkAt(1, 1, off);
  int offB = 0;
  TileMapChunk* b = m.layers[1].ChunkAt(40, 40, offB);
  // These are copies of the counters, so later uploads do not move the baseline.
  auto before = b->mesh->uploads();
  auto beforeA = a->mesh->uploads();
  m.SetTile(2, 1, 1, testing::kFloor);
  m.Build();
  EXPECT_EQ(b->mesh->uploads().vertices, before.vertices);
  EXPECT_EQ(a->mesh->uploads().vertices, beforeA.vertices + 1);
  // Two plain tiles of four vertices each.
  EXPECT_EQ(a->mesh->vertexCount(), 8);
  // A tint writes the colours alone.
  beforeA = a->mesh->uploads();
  m.SetTileColor(1, 1, 1, engine::Color::red());
  EXPECT_EQ(a->mesh->uploads().colors, beforeA.colors + 1);
  EXPECT_EQ(a->mesh->uploads().vertices, beforeA.vertices);
  const VerticesIndex* v = a->Drawn(off);
  EXPECT_EQ(a->mesh->colors32()[static_cast<std::size_t>(v->index)],
            engine::Color32(255, 0, 0, 255));
  // The tint survives a forced rebuild; hiding and showing leaves plain white.
  m.ForceBuild();
  // The draw record is looked up again after the rebuild instead of trusting the earlier pointer.
  v = a->Drawn(off);
  EXPECT_EQ(a->mesh->colors32()[static_cast<std::size_t>(v->index)],
            engine::Color32(255, 0, 0, 255));
  a->SetTileHide(off, true);
  EXPECT_EQ(a->mesh->colors32()[static_cast<std::size_t>(v->index)],
            engine::Color32(255, 255, 255, 0));
  a->SetTileHide(off, false);
  EXPECT_EQ(a->mesh->colors32()[static_cast<std::size_t>(v->index)],
            engine::Color32(255, 255, 255, 255));
}

TEST(TileLayerBuild, HeightsMoveAllButFixedVerticesAndOutliveRebuilds) {
  TileMapFixture f;
  SpriteTileMap& m = *f.map;
  m.SetTile(3, 3, 1, testing::kFixedZ);
  m.Build();
  int off = 0;
  TileMapChunk* c = m.layers[1].ChunkAt(3, 3, off);
  const VerticesIndex* v = c->Drawn(off);
  ASSERT_NE(v, nullptr);
  c->SetTileHeight(off, 0.5f);
  auto at = [&](int i) { return c->meshVertices[static_cast<std::size_t>(v->index + i)]; };
  // Vertex 0 follows the height while vertex 3 is fixed and stays. Heights are added to
  // originalVector, so the unraised shape remains available for the next rebuild.
  EXPECT_FLOAT_EQ(at(0).y, v->originalVector[0].y + 0.5f);
  EXPECT_EQ(at(3), v->originalVector[3]);
  m.ForceBuild();
  v = c->Drawn(off);
  EXPECT_FLOAT_EQ(c->mesh->vertices()[static_cast<std::size_t>(v->index)].y,
                  v->originalVector[0].y + 0.5f);
  // Frame play needs an existing record; clearing drops the records.
  int offEmpty = 0;
  TileMapChunk* other = m.layers[1].ChunkAt(9, 9, offEmpty);
  other->PlaySprite(offEmpty, engine::WrapMode::Once, [] {});
  EXPECT_EQ(other->FindRuntime(offEmpty), nullptr);
  // This cell already has a runtime record, so the same call that did nothing on the empty cell
  // takes effect here. complete is false because no frame has been played yet.
  c->PlaySprite(off, engine::WrapMode::Loop, [] {});
  EXPECT_TRUE(c->FindRuntime(off)->play);
  EXPECT_FALSE(c->FindRuntime(off)->complete);
  m.ClearAll();
  EXPECT_EQ(c->FindRuntime(off), nullptr);
  EXPECT_EQ(m.GetTile(3, 3, 1), -1);
}

TEST(TileMapWalk, WalkabilityAndBlockedCells) {
  TileMapFixture f;
  SpriteTileMap& m = *f.map;
  // Walk queries take coordinates while SetTile takes column and row: (5, 8) is tile (6, 3).
  auto put = [&](int xPos, int yPos, int layer, int sprite) {
    int x = 0, y = 0;
    SpriteTileMap::CoordinationToTileXY(xPos, yPos, x, y);
    m.SetTile(x, y, layer, sprite);
  };
  EXPECT_FALSE(m.CanWalkable(5, 8));  // every layer empty
  EXPECT_TRUE(m.IsNullTile(5, 8));
  put(5, 8, 1, testing::kNoData);
  EXPECT_TRUE(m.CanWalkable(5, 8));
  EXPECT_TRUE(m.HasTile(5, 8));
  put(5, 8, 3, testing::kWall);
  put(5, 8, 2, testing::kWall);
  EXPECT_FALSE(m.CanWalkable(5, 8));
  std::vector<std::int32_t> list;
  m.CanWalkable(5, 8, list);
  // The comparison covers order too: the cell itself comes first, then the neighbours that kWall
  // blocks as well.
  std::vector<std::int32_t> want = {GM::GetPoint(5, 8), GM::GetPoint(6, 8), GM::GetPoint(5, 7)};
  EXPECT_EQ(list, want);  // two forbidding layers, each key once
  list.clear();
  // Layer 0 is empty at this cell, so it reports the cell itself. Layer 1 below holds a tile that
  // forbids nothing and adds no key.
  m.CanWalkable(0, 5, 8, list);
  EXPECT_EQ(list, std::vector<std::int32_t>{GM::GetPoint(5, 8)});
  list.clear();
  m.CanWalkable(1, 5, 8, list);
  EXPECT_TRUE(list.empty());
  list.clear();
  m.CanWalkable(9, 9, list);
  EXPECT_EQ(list, std::vector<std::int32_t>{GM::GetPoint(9, 9)});
}

TEST(TileMapLayers, LookupsSortingAndEditorRecords) {
  TileMapFixture f;
  SpriteTileMap& m = *f.map;
  EXPECT_EQ(m.GetLayerIndex(TileMapLayer::Surface), 2);
  EXPECT_EQ(m.GetLayerSortingOrder(TileMapLayer::Obscured), 30);
  EXPECT_EQ(m.GetEngineLayer(TileMapLayer::Background), 21);
  EXPECT_EQ(m.GetLayerSortingOrder(9), 0);
  EXPECT_EQ(m.GetLayer("Background"), &m.layers[1]);
  EXPECT_EQ(m.GetLayer("Missing"), nullptr);
  // A missing layer answers -1, and keeps answering -1 once the cache holds it.
  m.data.Layers[0].name = "Gone";
  EXPECT_EQ(m.GetLayerIndex(TileMapLayer::Under), -1);
  m.data.Layers[0].name = "Under";
  EXPECT_EQ(m.GetLayerIndex(TileMapLayer::Under), -1);
  // Lookup by name does not go through that cache, so it sees the restored name.
  EXPECT_EQ(m.GetLayerIndex("Under"), 0);
  m.data.Layers[0].sortingOrder = 25;
  auto sorted = m.SortLayer();
  ASSERT_EQ(sorted.size(), 4u);
  // The result is ordered by sortingOrder, not by index: with 25, the first layer moves to place
  // 2.
  EXPECT_EQ(sorted[2], &m.layers[0]);

  SceneObjInfo info;
  info.x = 1;
  info.y = 2;
  info.layer = 3;
  info.spriteId = 4;
  m.AddSceneObjInfo(info);
  // Records are matched by x, y, layer and spriteId. A differing objId does not make a new one, so
  // the count stays 1.
  info.objId = 99;
  m.AddSceneObjInfo(info);
  EXPECT_EQ(m.sceneObjInfos.size(), 1u);
  EXPECT_EQ(m.GetSceneObjIndex(1, 2, 3, 4), 0);
  m.RemoveSceneObjInfo(1, 2, 3, 4);
  EXPECT_EQ(m.GetSceneObjInfo(1, 2, 3, 4), nullptr);

  EXPECT_EQ(m.GetBackgroundTile(3, 3), "");
  m.SetBackgroundTile(3, 3, "wall");
  EXPECT_EQ(m.GetBackgroundTile(3, 3), "wall");
  m.ClearBackgroundTile(3, 3);
  EXPECT_EQ(m.GetBackgroundTile(3, 3), "");
}

TEST(TileMapBuild, CollidersAndBadStoredLayers) {
  TileMapFixture f;
  SpriteTileMap& m = *f.map;
  auto& def =
      const_cast<engine::SpriteDefinition&>(*m.spriteCollection->Definition(testing::kWall));
  def.colliderType = engine::SpriteColliderType::Box;
  def.colliderVertices = {{0.5f, 0.25f, 0}, {0.5f, 0.25f, 0}};
  m.SetTile(4, 4, 3, testing::kWall);
  m.SetTile(4, 4, 1, testing::kWall);
  m.Build();
  int off = 0;
  // The same sprite with the same box stands on both layers, so the layer alone decides whether
  // the chunk gets a collider.
  EXPECT_TRUE(m.layers[3].ChunkAt(4, 4, off)->collider);
  EXPECT_FALSE(m.layers[1].ChunkAt(4, 4, off)->collider);
  // Stored tiles whose shape does not fit the map are logged and dropped, never read past.
  m.layers[2].chunks[0].spriteIds.assign(7, 1);
  m.ForceBuild();
  EXPECT_FALSE(f.world.errors.empty());
  EXPECT_EQ(m.GetTile(0, 0, 2), -1);
  EXPECT_EQ(m.GetTile(4, 4, 3), testing::kWall);
}

TEST(TileMapBuild, StoredTilesComeBackFromATemplate) {
  engine::testing::World world;
  const char* text = R"({"name": "TileMap", "components": [{"type": "SpriteTileMap", "fields": {
      "width": 40, "height": 36, "data": {"tileSize": [1, 0.5, 1], "tileType": 1,
      "Layers": [{"name": "Background", "hash": 1}]},
      "layers": [{"hash": 1, "width": 40, "height": 36, "numColumns": 2, "numRows": 2,
      "divX": 32, "divY": 32, "chunks": [{"cellX": 0, "cellY": 0, "spriteIds": [-1, 16777217]},
      {"cellX": 32, "cellY": 0}, {"cellX": 0, "cellY": 32}, {"cellX": 32, "cellY": 32}]}]}}]})";
  auto t = engine::Template::Parse(text, "test", engine::AssetKind::Template);
  ASSERT_TRUE(t);
  engine::GameObject* go = t->Instantiate();
  auto* map = go->GetComponent<SpriteTileMap>();
  ASSERT_NE(map, nullptr);
  map->spriteCollection = testing::FixtureCollection();
  map->Build();
  // A short stored chunk does not fit 32 x 32 cells: logged and emptied.
  EXPECT_FALSE(world.errors.empty());
  EXPECT_EQ(map->GetTile(1, 0, 0), -1);
  // An emptied chunk must be usable again, with room for all its cells, so a write and a build
  // have to work as on a new map.
  map->SetTile(1, 0, 0, testing::kWall);
  map->Build();
  EXPECT_EQ(map->GetTile(1, 0, 0), testing::kWall);
  engine::Object::DestroyImmediate(go);
}

TEST(TileTriggerEvents, HideTheirTileOnceAndShowItAgain) {
  TileMapFixture f;
  f.map->SetTile(3, 2, 1, testing::kFloor);
  f.map->Build();
  int off = 0;
  TileMapChunk* chunk = f.map->layers[1].ChunkAt(3, 2, off);
  auto* trigger = f.go->AddComponent<TileTriggerEvent>();
  trigger->spriteChunk = chunk;
  trigger->offset = off;
  auto alpha = [&] {
    return chunk->mesh->colors32()[static_cast<std::size_t>(chunk->Drawn(off)->index)].a;
  };
  // hide is a state and not a count: two ClearTile calls are undone by a single RestoreTile, and a
  // further one changes nothing.
  trigger->ClearTile();
  trigger->ClearTile();
  EXPECT_TRUE(trigger->hide);
  EXPECT_EQ(alpha(), 0);
  trigger->RestoreTile();
  EXPECT_FALSE(trigger->hide);
  EXPECT_EQ(alpha(), 255);
  trigger->RestoreTile();
  EXPECT_EQ(alpha(), 255);
}

TEST(TileMapBuild, StoredSizesAreCutToWhatAMapNeeds) {
  // A hostile asset may ask for any size: each layer's chunk table follows the real map, and
  // every cut is logged.
  struct Case {
    int width, height, partX, partY;
    bool logged;
    int wantWidth, wantHeight, wantChunks;
  };
  // 65536 x 16 passes uncut because it has as many cells as 1024 x 1024, namely 1048576. At 32 x
  // 32 cells a chunk, that is 2048 chunks in a single row.
  const Case cases[] = {
      {128, 128, 32, 32, false, 128, 128, 16},
      {128, 128, 16, 16, false, 128, 128, 64},
      {8192, 8192, 32, 32, true, 1024, 1024, 1024},
      {65536, 16, 32, 32, false, 65536, 16, 2048},
      {1024, 1024, 1, 1, true, 1024, 1024, 1024},
      {128, 128, 0, 32, true, 128, 128, 16},
      {-5, 12, 32, 32, false, 0, 12, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.width << " x " << c.height << " in " << c.partX << " x " << c.partY);
    TileMapFixture f(8, 8);
    // As stored: no layers built yet.
    for (SpriteTileLayer& l : f.map->layers) l.DestroyGameData();
    f.map->layers.clear();
    // Errors from setting up the fixture must not count as a logged cut.
    f.world.errors.clear();
    f.map->width = c.width;
    f.map->height = c.height;
    f.map->partitionSizeX = c.partX;
    f.map->partitionSizeY = c.partY;
    f.map->Build();
    // A negative width becomes 0 without a log entry and yields no chunks. A partition size of 0,
    // or one so small that the chunk table would explode, is logged and ends up with the chunk
    // count of 32 x 32 parts.
    EXPECT_EQ(!f.world.errors.empty(), c.logged);
    EXPECT_EQ(f.map->width, c.wantWidth);
    EXPECT_EQ(f.map->height, c.wantHeight);
    for (const SpriteTileLayer& l : f.map->layers)
      EXPECT_EQ(l.chunks.size(), static_cast<std::size_t>(c.wantChunks));
  }
  // More layer settings than a map has are dropped with the rest of their layers.
  TileMapFixture f(8, 8);
  f.world.errors.clear();
  f.map->data.Layers.resize(5000, f.map->data.Layers[0]);
  f.map->Build();
  EXPECT_FALSE(f.world.errors.empty());
  EXPECT_EQ(f.map->layers.size(), SpriteTileMap::kMaxLayers);
}

}  // namespace
}  // namespace varnos
