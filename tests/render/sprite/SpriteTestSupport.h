#pragma once

#include <string>

#include "tests/support/base/AssetFixtures.h"

namespace varnos::testing {

// A quad (or several side by side) with its texture coordinates, plus extra record fields.
inline std::string SpriteDef(const std::string& name, int quads, const std::string& uvQuad,
                             const std::string& extra = "") {
  std::string pos, uvs, idx;
  for (int q = 0; q < quads; ++q) {
    std::string x0 = std::to_string(q), x1 = std::to_string(q + 1);
    if (q) {
      pos += ",";
      uvs += ",";
      idx += ",";
    }
    pos += "[" + x0 + ",0,0],[" + x1 + ",0,0],[" + x0 + ",1,0],[" + x1 + ",1,0]";
    uvs += uvQuad;
    int b = 4 * q;
    idx += std::to_string(b) + "," + std::to_string(b + 2) + "," + std::to_string(b + 1) + "," +
           std::to_string(b + 1) + "," + std::to_string(b + 2) + "," + std::to_string(b + 3);
  }
  return R"({"name": ")" + name + R"(", "positions": [)" + pos + R"(], "uvs": [)" + uvs +
         R"(], "indices": [)" + idx + R"(], "boundsCenter": [0.5,0.5,0], "boundsSize": [1,2,0],
         "untrimmedBoundsCenter": [0.5,0.5,0], "untrimmedBoundsSize": [1,2,0])" +
         extra + "}";
}

// A strip of n frames across the whole atlas, a frame each 0.25 s: frame f shows with its uv x
// offset by f / n.
inline std::string StripDef(const std::string& name, int n, const std::string& extra = "") {
  std::string w = std::to_string(1.0 / n);
  return SpriteDef(
      name, 1, "[0,0],[" + w + ",0],[0,1],[" + w + ",1]",
      R"(, "horizontal": )" + std::to_string(n) +
          R"(, "vertical": 1, "uv0": [0,0], "uv1": [1,1], "vertexCount": 4, "intervalTime": 0.25)" +
          extra);
}

// "Grid": 0 strip4, 1 strip3, 2 plain (no grid), 3 double (two quads, a two-frame grid on the
// first), 4 lamp (a quad and a light of two variants in front), 5 flame (two frames), 6 rotated
// grid.
inline void WriteGridCollection(const engine::testing::TempAssets& assets) {
  std::string unit = "[0,0],[1,0],[0,1],[1,1]";
  std::string defs =
      StripDef("strip4", 4) + "," + StripDef("strip3", 3) + "," + SpriteDef("plain", 1, unit) +
      "," +
      SpriteDef(
          "double", 2, "[0,0],[0.5,0],[0,1],[0.5,1]",
          R"(, "horizontal": 2, "uv0": [0,0], "uv1": [1,1], "vertexCount": 4, "intervalTime": 0.25)") +
      "," + SpriteDef("lamp", 3, unit, R"(, "putPoint": [0.5, 1.5], "frontSprite": [{
          "attachType": "Light", "curIndex": 1, "wrapMode": "Loop",
          "spriteIndexs": [{"spriteId": 5, "index": 4, "count": 4},
                           {"spriteId": 5, "index": 8, "count": 4}]}])") +
      "," + StripDef("flame", 2) + "," +
      SpriteDef("turned", 1, "[0,0],[0.5,0],[0,0.25],[0.5,0.25]",
                R"(, "flipped": 2, "horizontal": 2, "vertical": 4, "uv0": [0,0], "uv1": [1,1],
                   "vertexCount": 4, "intervalTime": 0.25)");
  assets.Write("Resources/SpriteCollection/Grid.json",
               R"({"name": "Grid", "materials": [{"shader": "Sprite/BlendVertexColor"}],
                   "spriteDefinitions": [)" +
                   defs + "]}");
}

}  // namespace varnos::testing
