#pragma once

#include <cstdint>
#include <vector>

#include "platform/objects/Fields.h"

namespace varnos {

// Cells of a dreamland spawn area: tile keys of which only the cell counts.
struct EnemyArea {
  std::vector<std::int32_t> areas;

  void Reflect(engine::Fields& f) { f("areas", areas); }
};

}  // namespace varnos
