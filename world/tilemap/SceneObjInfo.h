#pragma once

#include <cstdint>
#include <string>

#include "core/MoveDirection.h"
#include "core/SceneObjType.h"
#include "platform/objects/Fields.h"

namespace varnos {

// A scene object placed on the map in the editor. Two are the same entry when cell, layer and
// sprite id agree.
struct SceneObjInfo {
  std::int32_t objId = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t layer = 0;
  std::int32_t spriteId = 0;
  SceneObjType objType = SceneObjType::None;
  std::string releveanceStrID;
  MoveDirection movedirection = MoveDirection::Forward;

  bool Same(std::int32_t cx, std::int32_t cy, std::int32_t clayer, std::int32_t csprite) const {
    return x == cx && y == cy && layer == clayer && spriteId == csprite;
  }

  void Reflect(engine::Fields& f) {
    f("objId", objId)("x", x)("y", y)("layer", layer)("spriteId", spriteId)("objType", objType)(
        "releveanceStrID", releveanceStrID)("movedirection", movedirection);
  }
};

}  // namespace varnos
