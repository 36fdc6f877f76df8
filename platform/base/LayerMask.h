#pragma once

#include <string_view>

namespace engine {

// The project's table of named render layers (numbers 0 to 31). Objects carry a layer number;
// cameras and ray casts select layers by bit masks built from these numbers.
class LayerMask {
 public:
  // The number of the layer with that name (case-sensitive); -1 when no layer has it.
  static int NameToLayer(std::string_view name);
};

}  // namespace engine
