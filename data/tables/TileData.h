#pragma once

#include <climits>
#include <cstdint>

#include "core/GridMap.h"
#include "core/MoveDirection.h"
#include "core/SceneObjType.h"
#include "platform/objects/Fields.h"

namespace varnos {

// One object placed on a map layout.
struct TileData {
  // What a record read without its key holds: no tile key has it (its layer field is -8).
  static constexpr std::int32_t kNoId = INT32_MIN;

  // The tile key of the object's layer and cell.
  std::int32_t id = kNoId;
  // Only the low 24 bits select the sprite.
  std::int32_t spriteId = 0;
  SceneObjType sceneObjType = SceneObjType::None;
  MoveDirection direction = MoveDirection::Forward;
  // The configuration id that the object's kind interprets (mob, NPC, treasure...), 0 for none.
  std::int32_t relevanceID = 0;

  std::int32_t layer() const { return Korbane::GridMap::GetLayer(id); }
  std::int32_t x() const { return Korbane::GridMap::GetX(id); }
  std::int32_t y() const { return Korbane::GridMap::GetY(id); }

  void Reflect(engine::Fields& f) {
    f("id", id)("spriteId", spriteId)("sceneObjType", sceneObjType)("direction", direction)(
        "relevanceID", relevanceID);
  }
};

}  // namespace varnos
