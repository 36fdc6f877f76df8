/*
 * Turns a cell's corner key into the four texture points of its atlas picture.
 */
#include "world/tilemap/TileMesh.h"

namespace varnos {

engine::Vector2 TileMesh::GetUVPoint(int key) {
  // Keys run down each column from the top: key 6 is column 1, second row from the bottom. The
  // 0.005 inset keeps the edges off neighbouring pictures.
  return {static_cast<float>(key / 4) * uvWidth + 0.005f,
          static_cast<float>(3 - key % 4) * uvHeight + 0.005f};
}

std::array<engine::Vector2, 4> TileMesh::UVs(int key) {
  engine::Vector2 p = GetUVPoint(key);
  float w = uvWidth - 0.01f;
  float h = uvHeight - 0.01f;
  return {p, engine::Vector2{p.x, p.y + h}, engine::Vector2{p.x + w, p.y + h},
          engine::Vector2{p.x + w, p.y}};
}

}  // namespace varnos
