#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/SceneObjType.h"

namespace varnos {

// An object the server made for a dreamland run: its configuration id, the server's id of it,
// the name it was given (none when not sent) and its kind (Mob, Wall or NPC).
struct DreamLandData {
  std::int32_t mobid = 0;
  std::int64_t objId = 0;
  std::optional<std::string> name;
  SceneObjType type = SceneObjType::Mob;

  friend bool operator==(const DreamLandData&, const DreamLandData&) = default;
};

}  // namespace varnos
