#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Vector3.h"

namespace varnos {

// Where one cell's vertices lie in its chunk mesh, with their positions as the build laid them.
struct VerticesIndex {
  bool user = false;
  std::int32_t index = 0;
  std::int32_t count = 0;
  std::vector<engine::Vector3> originalVector;
};

}  // namespace varnos
