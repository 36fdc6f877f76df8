#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varnos {

// An NPC the server created on a map: seven fields joined by "&" (empty fields dropped before
// counting): its id (the tile key of its cell, layer 0), its NPC row, level, mana (carried, not
// used), its abilities ("id,level;" pairs) and its base and extra property texts ("0" for none).
struct MsgNpc {
  std::int32_t id = 0;
  std::int32_t configID = 0;
  std::int32_t level = 0;
  std::int32_t mp = 0;
  std::string abilitys;
  std::string baseProperty;
  std::string exProperty;

  // Nothing for a record with fewer than seven fields or a number field that is not one.
  static std::optional<MsgNpc> Parse(std::string_view text);

  friend bool operator==(const MsgNpc&, const MsgNpc&) = default;
};

}  // namespace varnos
