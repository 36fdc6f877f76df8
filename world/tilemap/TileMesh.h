#pragma once

#include <array>
#include <cstdint>

#include "platform/base/Vector2.h"

namespace varnos {

// One cell's quad of a fog mask: its key, its first vertex in the chunk's lists, its corner key
// and its fade-in progress.
struct TileMesh {
  static constexpr int verticesCount = 4;
  static constexpr float uvWidth = 0.25f;
  static constexpr float uvHeight = 0.25f;

  std::int32_t coordinate = 0;
  std::int32_t index = 0;
  std::int32_t m_uvKey = 0;
  float curtime = 0;

  std::int32_t uvkey() const { return m_uvKey; }
  // The lower corner of the key's atlas cell: column key / 4, row 3 - key % 4, inset 0.005.
  static engine::Vector2 GetUVPoint(int key);
  // The quad's four coordinates for a key, in vertex order.
  static std::array<engine::Vector2, 4> UVs(int key);
};

}  // namespace varnos
