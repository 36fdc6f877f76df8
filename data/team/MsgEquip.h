#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "data/team/MsgExProperty.h"
#include "data/team/MsgSoltProperty.h"

namespace varnos {

// One piece of equipment as the server sends it ("sLoadEquip", "sEquip", "sEquipWatch"), twelve
// parts joined by "*": id, configID, partnerID (0 when nobody wears it), place, durable,
// maxDurable, baseProperty and exProperty (MsgExProperty entries joined by ";", "0" for none),
// hasLock ("1" locked), quality (the piece's own), then two sockets, each a MsgSoltProperty or
// "0" when the piece has no such socket.
struct MsgEquip {
  std::int64_t id = 0;
  std::int32_t configID = 0;
  std::int64_t partnerID = 0;
  std::int32_t place = 0;
  std::int32_t durable = 0;
  std::int32_t maxDurable = 0;
  std::vector<MsgExProperty> baseProperty;
  std::vector<MsgExProperty> exProperty;
  bool hasLock = false;
  std::int32_t quality = 0;
  // The sockets given, in order ("0" adds none).
  std::vector<MsgSoltProperty> slotProperty;

  // nullopt (the record refused whole) with fewer than twelve parts or a part that does not parse.
  static std::optional<MsgEquip> Parse(std::string_view text);
};

}  // namespace varnos
