#pragma once

#include <cstdint>
#include <vector>

#include "platform/objects/Fields.h"

namespace varnos {

// An area of a map layout: entering one of its trigger cells creates the objects of openArea
// and removes those of closeArea.
struct TileArea {
  std::int32_t id = 0;
  // Copied from the map editor; nothing reads it.
  bool repetition = false;
  // Cell keys with layer field 0.
  std::vector<std::int32_t> triggerArea;
  // Tile keys with their layers.
  std::vector<std::int32_t> openArea;
  std::vector<std::int32_t> closeArea;

  void Reflect(engine::Fields& f) {
    f("id", id)("repetition", repetition)("triggerArea", triggerArea)("openArea", openArea)(
        "closeArea", closeArea);
  }
};

}  // namespace varnos
