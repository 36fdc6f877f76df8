#pragma once

#include <cstdint>
#include <string>

#include "platform/objects/Fields.h"

namespace varnos {

// How one layer of a tile map is drawn; paired with its tile layer by hash.
struct TileMapLayerSetting {
  std::string name;
  std::int32_t hash = 0;
  bool useColor = true;
  bool generateCollider = false;
  float z = 0;
  // The engine render layer of the layer's objects.
  std::int32_t unityLayer = 0;
  std::string sortingLayerName = "Default";
  std::int32_t sortingOrder = 0;
  bool skipMeshGeneration = false;

  void Reflect(engine::Fields& f) {
    f("name", name)("hash", hash)("useColor", useColor)("generateCollider", generateCollider)(
        "z", z)("unityLayer", unityLayer)("sortingLayerName", sortingLayerName)(
        "sortingOrder", sortingOrder)("skipMeshGeneration", skipMeshGeneration);
  }
};

}  // namespace varnos
