/*
 * Turns the sprite ids of tile-map chunks into render meshes and mesh colliders. Build sends a
 * dirty chunk through BuildChunk, which lays its tiles into the chunk's lists, lets ApplySplicing
 * overwrite the joined tiles' coordinates, reapplies runtime heights and tints, and uploads the
 * result; a clean chunk gets ApplySplicing alone. The steps meet in chunk.verticesIndexs, the
 * vertex range of each cell, which must be filled before splicing or tinting. BuildColliders works
 * from the sprite ids and does not need the render mesh. Both passes read chunk.dirty and neither
 * resets it here.
 */
#include "world/tilemap/TileMeshBuilder.h"

#include <algorithm>
#include <string>

#include "core/GridMap.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/render/MeshFilter.h"
#include "platform/sprite/SpriteQuad.h"
#include "world/tilemap/SpriteTileMap.h"
#include "world/tilemap/TileValue.h"

namespace varnos {
namespace {

// Applies the quarter turn first and the flips after, and the order matters. With Rot90 and FlipX,
// (1, 0) becomes (0, 1) and stays there, while flipping first would end at (0, -1). kEmpty has
// every flag bit set, so callers drop empty cells beforehand.
engine::Vector3 Orient(engine::Vector3 p, std::int32_t value) {
  if (value & TileValue::Rot90) p = {-p.y, p.x, p.z};
  if (value & TileValue::FlipX) p.x = -p.x;
  if (value & TileValue::FlipY) p.y = -p.y;
  return p;
}

// Compares pointers, so two equal but separate materials get two slots. materials and meshIndices
// must grow together, because one slot number names both the renderer's material and the triangle
// list.
std::size_t MaterialSlot(TileMapChunk& chunk, std::shared_ptr<engine::Material> material) {
  auto it = std::find(chunk.materials.begin(), chunk.materials.end(), material);
  if (it != chunk.materials.end()) return static_cast<std::size_t>(it - chunk.materials.begin());
  chunk.materials.push_back(std::move(material));
  chunk.meshIndices.emplace_back();
  return chunk.materials.size() - 1;
}

// Writes at a position of a list kept between builds: overwritten inside, appended past the end.
template <class T>
void Put(std::vector<T>& list, std::size_t at, const T& value) {
  // The position must not lie beyond the current size, or push_back would store the value too
  // early. BuildChunk fills positions in rising order without gaps.
  if (at < list.size())
    list[at] = value;
  else
    list.push_back(value);
}

void EnsureObjects(SpriteTileLayer& layer, TileMapChunk& chunk, int unityLayer) {
  if (!chunk.gameObject) {
    // The name holds chunk numbers, not cell numbers: cellX 32 with divX 16 gives 2. The max keeps
    // a zero size from dividing.
    std::string name = "Chunk " + std::to_string(chunk.cellX / std::max(layer.divX, 1)) + " " +
                       std::to_string(chunk.cellY / std::max(layer.divY, 1));
    chunk.gameObject = engine::GameObject::Create(
        name, layer.gameObject ? layer.gameObject->transform() : nullptr);
  }
  chunk.gameObject->SetLayer(unityLayer);
  if (!chunk.mesh) {
    auto* filter = chunk.gameObject->GetOrAddComponent<engine::MeshFilter>();
    chunk.mesh = filter->mesh();
    chunk.mesh->MarkDynamic();
    chunk.renderer = chunk.gameObject->GetOrAddComponent<engine::MeshRenderer>();
  }
}

}  // namespace

void TileMeshBuilder::Build(SpriteTileMap& map, bool editMode, bool forced) {
  for (std::size_t li = 0; li < map.layers.size() && li < map.data.Layers.size(); ++li) {
    SpriteTileLayer& layer = map.layers[li];
    if (layer.chunks.empty()) continue;
    const TileMapLayerSetting& setting = map.data.Layers[li];
    for (int cy = 0; cy < layer.numRows; ++cy)
      for (int cx = 0; cx < layer.numColumns; ++cx) {
        TileMapChunk& chunk = layer.chunks[static_cast<std::size_t>(cy * layer.numColumns + cx)];
        // A clean chunk keeps its geometry, and its coordinates are uploaded only when
        // ApplySplicing wrote some.
        if (!forced && !chunk.dirty) {
          if (chunk.mesh && ApplySplicing(map, layer, chunk)) chunk.UploadUVs();
          continue;
        }
        // Cleared before the tests below, so that a chunk without tile ids, or one whose layer
        // skips mesh generation, stops showing its old mesh.
        if (chunk.mesh) chunk.mesh->Clear();
        if (chunk.spriteIds.empty()) continue;
        if (!setting.skipMeshGeneration || editMode)
          BuildChunk(map, layer, setting, chunk, editMode);
        if (map.data.useSortingLayers && chunk.renderer) {
          chunk.renderer->SetSortingLayerName(setting.sortingLayerName);
          chunk.renderer->SetSortingOrder(setting.sortingOrder);
          chunk.sortingOrder = setting.sortingOrder;
        }
      }
  }
}

void TileMeshBuilder::BuildChunk(SpriteTileMap& map, SpriteTileLayer& layer,
                                 const TileMapLayerSetting& setting, TileMapChunk& chunk,
                                 bool editMode) {
  EnsureObjects(layer, chunk, setting.unityLayer);
  const TileSpriteTable& sprites = map.sprites();
  TileMapGeometry geo = map.geometry();
  chunk.collectionData = map.spriteCollection;
  chunk.verticesIndexs.resize(chunk.spriteIds.size());
  // The material slots stay from build to build; a slot that no tile uses now ends as an empty
  // sub-mesh.
  for (auto& list : chunk.meshIndices) list.clear();
  std::size_t n = 0;
  // One tile's mesh, kept across the tiles so that their copies reuse its room.
  std::vector<engine::Vector3> positions;
  std::vector<engine::Vector2> uvs;
  std::vector<std::int32_t> indices;
  for (std::size_t off = 0; off < chunk.spriteIds.size(); ++off) {
    VerticesIndex& vi = chunk.verticesIndexs[off];
    // Reset ahead of the skips below, so a cell that is no longer drawn does not keep its old
    // vertex range.
    vi.user = false;
    vi.count = 0;
    std::int32_t value = chunk.spriteIds[off];
    if (value == TileValue::kEmpty) continue;
    // Offsets run row by row: with divX 16, offset 18 is column 2 of row 1.
    int x = chunk.cellX + static_cast<int>(off) % layer.divX;
    int y = chunk.cellY + static_cast<int>(off) / layer.divX;
    if (x >= layer.width || y >= layer.height) continue;
    const engine::SpriteDefinition* def = sprites.Definition(value);
    const GameSpriteDefinition* info = sprites.Info(value);
    if (!def || !info) continue;
    // Outside edit mode a sprite with a non-empty tilePrefabs entry gets no vertices. The id
    // cannot be negative here, as kEmpty is already gone, so the cast does not wrap.
    if (!editMode && TileValue::SpriteId(value) < static_cast<int>(map.data.tilePrefabs.size()) &&
        !map.data.tilePrefabs[static_cast<std::size_t>(TileValue::SpriteId(value))].empty())
      continue;
    // The owner follows the definition, so a replacement sprite takes its material from its own
    // collection. If the collection or the id is not found, the tile keeps its original sprite. A
    // joined tile is not replaced; ApplySplicing reads its coordinates from the map's own
    // collection.
    std::shared_ptr<const engine::SpriteCollectionData> owner = map.spriteCollection;
    if (!info->metafile && !info->replaceSpriteCollectionName.empty()) {
      if (auto other = engine::SpriteCollectionData::Find(info->replaceSpriteCollectionName)) {
        if (const engine::SpriteDefinition* r = other->Definition(info->replaceSpriteId)) {
          def = r;
          owner = other;
        }
      }
    }
    engine::Vector3 base = geo.GetTilePosition(x, y);
    base.z = setting.z;
    positions.clear();
    uvs.clear();
    indices.clear();
    engine::SpriteQuad quad;
    if (info->metafile && engine::SpriteQuad::Of(*def, quad)) {
      // Four sub-quads: lower-left, lower-right, upper-left, upper-right.
      engine::Vector2 mid = (quad.min + quad.max) / 2.0f;
      // Bit 0 of j picks the right half and bit 1 the upper half: for a quad from (0, 0) to (2,
      // 2), j = 1 covers x 1 to 2 and y 0 to 1. The quads share no vertices, because each needs
      // its own atlas coordinates even where they meet.
      for (int j = 0; j < 4; ++j) {
        float x0 = (j & 1) ? mid.x : quad.min.x, x1 = (j & 1) ? quad.max.x : mid.x;
        float y0 = (j & 2) ? mid.y : quad.min.y, y1 = (j & 2) ? quad.max.y : mid.y;
        auto b = static_cast<std::int32_t>(positions.size());
        positions.push_back({x0, y0, quad.z});
        positions.push_back({x1, y0, quad.z});
        positions.push_back({x0, y1, quad.z});
        positions.push_back({x1, y1, quad.z});
        // Placeholders that keep uvs as long as positions until ApplySplicing writes the
        // sub-images.
        for (int k = 0; k < 4; ++k) uvs.push_back(quad.uv00);
        indices.insert(indices.end(), {b, b + 2, b + 1, b + 1, b + 2, b + 3});
      }
    } else {
      positions.assign(def->positions.begin(), def->positions.end());
      uvs.assign(def->uvs.begin(), def->uvs.end());
      indices.assign(def->indices.begin(), def->indices.end());
    }
    vi.user = true;
    vi.index = static_cast<std::int32_t>(n);
    vi.count = static_cast<std::int32_t>(positions.size());
    vi.originalVector.resize(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
      engine::Vector3 p = Orient(positions[i], value);
      // A point whose z is exactly kFixedZ keeps that depth; other points add the layer's z.
      engine::Vector3 at = p.z == TileMapChunk::kFixedZ
                               ? engine::Vector3(base.x + p.x, base.y + p.y, TileMapChunk::kFixedZ)
                               : base + p;
      vi.originalVector[i] = at;
      Put(chunk.meshVertices, n + i, at);
      Put(chunk.meshColors, n + i, engine::Color32(255, 255, 255, 255));
      Put(chunk.meshUvs, n + i, i < uvs.size() ? uvs[i] : engine::Vector2());
      Put(chunk.meshUv2s, n + i, engine::Vector2(static_cast<float>(x), static_cast<float>(y)));
    }
    std::size_t slot = MaterialSlot(chunk, owner->GetMaterial(def->materialId));
    // Indices count from the tile's first vertex: with 8 vertices already laid, local index 2
    // becomes 10.
    for (std::int32_t idx : indices)
      chunk.meshIndices[slot].push_back(static_cast<std::int32_t>(n) + idx);
    n += positions.size();
  }
  // Put leaves the tail of a longer earlier build in place, so the lists are cut to the n vertices
  // laid now.
  chunk.meshVertices.resize(n);
  chunk.meshColors.resize(n);
  chunk.meshUvs.resize(n);
  chunk.meshUv2s.resize(n);
  ApplySplicing(map, layer, chunk);
  // Runtime state outlives the rebuild: heights, then tints (keeping the height pass's alpha).
  for (std::size_t off = 0; off < chunk.mVerticesRuntime.size(); ++off) {
    VerticesRunTimeData* r = chunk.FindRuntime(static_cast<int>(off));
    if (!r) continue;
    chunk.SetTileHeight(static_cast<int>(off), r->heigth);
    if (const VerticesIndex* v = chunk.Drawn(static_cast<int>(off))) {
      engine::Color32 tint = r->color;
      for (int i = 0; i < v->count; ++i) {
        engine::Color32& c = chunk.meshColors[static_cast<std::size_t>(v->index + i)];
        c = {tint.r, tint.g, tint.b, c.a};
      }
    }
  }
  engine::Mesh& mesh = *chunk.mesh;
  // Vertices go in before the triangles that index them, and the sub-mesh count before the
  // sub-meshes are filled.
  mesh.SetVertices(chunk.meshVertices);
  mesh.SetColors(chunk.meshColors);
  mesh.SetUVs(0, chunk.meshUvs);
  mesh.SetUVs(1, chunk.meshUv2s);
  mesh.SetSubMeshCount(static_cast<int>(chunk.materials.size()));
  for (std::size_t s = 0; s < chunk.meshIndices.size(); ++s)
    mesh.SetTriangles(chunk.meshIndices[s], static_cast<int>(s));
  if (chunk.renderer) chunk.renderer->SetSharedMaterials(chunk.materials);
}

// Rewrites only chunk.meshUvs and leaves the upload to the caller.
bool TileMeshBuilder::ApplySplicing(const SpriteTileMap& map, const SpriteTileLayer& layer,
                                    TileMapChunk& chunk) {
  if (layer.tileSplicingSprite.empty()) return false;
  const TileSpriteTable& sprites = map.sprites();
  bool wrote = false;
  auto write = [&](int xPos, int yPos, std::int32_t spliceId, const engine::SpriteDefinition& def,
                   std::size_t first, std::size_t end) {
    const TileSplicingSprite* keys = layer.FindSplicing(spliceId);
    for (int i = 0; i < 4; ++i) {
      // Each quad takes its key from one of four neighbouring map points. Without an entry for the
      // point, the key is the single bit 1 << i, the one for this tile alone.
      std::int32_t cell = Korbane::GridMap::GetPoint(xPos + (i & 1), yPos + (i >> 1));
      int key = keys && keys->Has(cell) ? keys->Key(cell) : (1 << i);
      auto quadUvs = GameSpriteDefinition::GetTileMeshUVs(def, key);
      // Turns corner order into quad order: i = 0, 1, 2, 3 goes to quads 2, 3, 0, 1, so the points
      // at yPos feed the upper quads and those at yPos + 1 the lower ones.
      std::size_t at = first + 4 * static_cast<std::size_t>((i + 2) % 4);
      if (at + 4 > end) continue;
      std::copy(quadUvs.begin(), quadUvs.end(), chunk.meshUvs.begin() + static_cast<long>(at));
      wrote = true;
    }
  };
  for (std::size_t off = 0; off < chunk.spriteIds.size(); ++off) {
    std::int32_t value = chunk.spriteIds[off];
    if (value == TileValue::kEmpty) continue;
    const VerticesIndex* v = chunk.Drawn(static_cast<int>(off));
    const engine::SpriteDefinition* def = sprites.Definition(value);
    const GameSpriteDefinition* info = sprites.Info(value);
    if (!v || !def || !info) continue;
    int x = chunk.cellX + static_cast<int>(off) % layer.divX;
    int y = chunk.cellY + static_cast<int>(off) / layer.divX;
    int xPos = 0;
    int yPos = 0;
    TileMapGeometry::TileXYToCoordinate(x, y, xPos, yPos);
    auto first = static_cast<std::size_t>(v->index);
    std::size_t end = first + static_cast<std::size_t>(v->count);
    if (info->metafile) {
      write(xPos, yPos, value, *def, first, end);
      continue;
    }
    // A plain tile can carry joined sprites in its front attachments. Only the first frame of each
    // is looked at, and frame.index is where its vertices start within the tile's own range.
    for (const AttachedSprite& attach : info->frontSprite) {
      if (attach.spriteIndexs.empty()) continue;
      const AttachedSpriteIndex& frame = attach.spriteIndexs.front();
      const GameSpriteDefinition* front =
          frame.spriteId >= 0 ? sprites.Info(frame.spriteId) : nullptr;
      if (!front || !front->metafile) continue;
      write(xPos, yPos, frame.spriteId, *sprites.Definition(frame.spriteId),
            first + static_cast<std::size_t>(frame.index), end);
    }
  }
  return wrote;
}

void TileMeshBuilder::BuildColliders(SpriteTileMap& map) {
  const TileSpriteTable& sprites = map.sprites();
  TileMapGeometry geo = map.geometry();
  for (std::size_t li = 0; li < map.layers.size() && li < map.data.Layers.size(); ++li) {
    if (!map.data.Layers[li].generateCollider) continue;
    SpriteTileLayer& layer = map.layers[li];
    for (TileMapChunk& chunk : layer.chunks) {
      // A clean chunk is skipped only if it already has a collider, so one without collider
      // vertices is scanned again on each call.
      if (!chunk.dirty && chunk.collider) continue;
      std::vector<engine::Vector3> verts;
      std::vector<std::int32_t> tris;
      for (std::size_t off = 0; off < chunk.spriteIds.size(); ++off) {
        std::int32_t value = chunk.spriteIds[off];
        const engine::SpriteDefinition* def = sprites.Definition(value);
        if (value == TileValue::kEmpty || !def) continue;
        int x = chunk.cellX + static_cast<int>(off) % layer.divX;
        int y = chunk.cellY + static_cast<int>(off) / layer.divX;
        engine::Vector3 base = geo.GetTilePosition(x, y);
        auto b = static_cast<std::int32_t>(verts.size());
        // A box is stored as centre and half size: centre (1, 2) with half size (3, 4) spans x -2
        // to 4 and y -2 to 6. The result is a flat quad at the centre's depth.
        if (def->colliderType == engine::SpriteColliderType::Box &&
            def->colliderVertices.size() >= 2) {
          engine::Vector3 c = def->colliderVertices[0];
          engine::Vector3 h = def->colliderVertices[1];
          verts.push_back(base + engine::Vector3(c.x - h.x, c.y - h.y, c.z));
          verts.push_back(base + engine::Vector3(c.x + h.x, c.y - h.y, c.z));
          verts.push_back(base + engine::Vector3(c.x - h.x, c.y + h.y, c.z));
          verts.push_back(base + engine::Vector3(c.x + h.x, c.y + h.y, c.z));
          tris.insert(tris.end(), {b, b + 2, b + 1, b + 1, b + 2, b + 3});
        } else if (def->colliderType == engine::SpriteColliderType::Mesh) {
          for (const auto& p : def->colliderVertices) verts.push_back(base + Orient(p, value));
          // Indices outside the collider's vertices are dropped, then the list is cut to a
          // multiple of three, so 10 entries become 9.
          for (std::int32_t i : def->colliderIndices)
            if (i >= 0 && static_cast<std::size_t>(i) < def->colliderVertices.size())
              tris.push_back(b + i);
          tris.resize(tris.size() - tris.size() % 3);
        }
      }
      // Without vertices an old collider is destroyed and its reference reset, so a later call
      // that finds collidable tiles adds a new one.
      if (verts.empty()) {
        if (chunk.collider) engine::Object::Destroy(chunk.collider.get());
        chunk.collider.reset();
        continue;
      }
      // The chunk may have no object yet, as Build makes none outside edit mode for a layer that
      // skips mesh generation.
      EnsureObjects(layer, chunk, map.data.Layers[li].unityLayer);
      if (!chunk.collider) chunk.collider = chunk.gameObject->AddComponent<engine::MeshCollider>();
      auto mesh = std::make_shared<engine::Mesh>("collider");
      mesh->SetVertices(verts);
      mesh->SetTriangles(tris);
      chunk.collider->SetSharedMesh(std::move(mesh));
    }
  }
}

}  // namespace varnos
