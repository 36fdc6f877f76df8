#pragma once

#include <cstdint>
#include <vector>

#include "platform/objects/Fields.h"
#include "world/tilemap/LayerArea.h"

namespace varnos {

// An editor area that opens and closes cells when the hero steps on its trigger cells.
struct TileOpenArea {
  std::int32_t id = 0;
  bool repetition = false;
  std::vector<LayerArea> openArea;
  std::vector<LayerArea> closeArea;
  std::vector<std::int32_t> triggerArea;

  void Reflect(engine::Fields& f) {
    f("id", id)("repetition", repetition)("openArea", openArea)("closeArea", closeArea)(
        "triggerArea", triggerArea);
  }
};

}  // namespace varnos
