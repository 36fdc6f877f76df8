#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/SceneObjType.h"

namespace varnos {

class SceneObj;

// The square of cells x - range .. x + range by y - range .. y + range around a cell of the
// loaded map, walked by x, then y, both ascending: what the abilities that look at the map
// around their owner search. Nothing is found while no map is loaded or for a negative range.
class SceneSquare {
 public:
  using Visit = std::function<void(SceneObj*)>;

  // A range from the tables beyond any map is read as this.
  static constexpr int kMaxRange = 256;

  // The occupant of the layer of every cell that has one.
  static void Occupants(int x, int y, int layer, int range, const Visit& visit);
  // Per cell, the object of the type registered on the layer there.
  static void OfType(int x, int y, int layer, int range, SceneObjType type, const Visit& visit);
  // A random floor object of the square whose cell holds nothing on the actor layer (one draw
  // over the candidates in walk order); nullptr when there is none.
  static SceneObj* RandomEmptyFloor(int x, int y, int range);

  // The floor and wall types of the object's resource row; none without one, so that such an
  // object matches no type.
  static std::optional<std::int32_t> FloorType(const SceneObj* obj);
  static std::optional<std::int32_t> WallType(const SceneObj* obj);
};

}  // namespace varnos
