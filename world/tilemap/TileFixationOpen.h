/*
 * Stores an area id with its list of layer areas, and names both fields for reading and writing.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/objects/Fields.h"
#include "world/tilemap/LayerArea.h"

namespace varnos {

// The editor's fixed-open area.
struct TileFixationOpen {
  std::string openAreaId;
  std::vector<LayerArea> openArea;

  void Reflect(engine::Fields& f) { f("openAreaId", openAreaId)("openArea", openArea); }
};

}  // namespace varnos
