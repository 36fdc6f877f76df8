#pragma once

#include <cstdint>
#include <string>

#include "platform/objects/Fields.h"

namespace varnos {

// What the map editor attached to one sprite of a tile map's collection.
struct TileInfo {
  std::string stringVal;
  std::int32_t intVal = 0;
  float floatVal = 0;

  void Reflect(engine::Fields& f) {
    f("stringVal", stringVal)("intVal", intVal)("floatVal", floatVal);
  }
};

}  // namespace varnos
