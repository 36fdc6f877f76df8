/*
 * Turns a twelve-part equipment record into a MsgEquip. The nested property lists and sockets use
 * ";" and ",", which the split at "*" leaves whole for MsgExProperty and MsgSoltProperty to take
 * apart.
 */
#include "data/team/MsgEquip.h"

#include "core/base/Parse.h"
#include "platform/base/Text.h"

namespace varnos {

std::optional<MsgEquip> MsgEquip::Parse(std::string_view text) {
  auto parts = engine::Split(text, "*", engine::EmptyFields::Drop);
  if (parts.size() < 12) return std::nullopt;
  auto id = Parse::Int64(parts[0]);
  auto config = Parse::Int32(parts[1]);
  auto partner = Parse::Int64(parts[2]);
  auto place = Parse::Int32(parts[3]);
  auto durable = Parse::Int32(parts[4]);
  auto maxDurable = Parse::Int32(parts[5]);
  auto base = MsgExProperty::ParseList(parts[6]);
  auto ex = MsgExProperty::ParseList(parts[7]);
  auto quality = Parse::Int32(parts[9]);
  // ParseList gives a present but empty list for "0", so a piece without properties still passes.
  if (!id || !config || !partner || !place || !durable || !maxDurable || !base || !ex || !quality)
    return std::nullopt;
  MsgEquip equip;
  equip.id = *id;
  equip.configID = *config;
  equip.partnerID = *partner;
  equip.place = *place;
  equip.durable = *durable;
  equip.maxDurable = *maxDurable;
  equip.baseProperty = std::move(*base);
  equip.exProperty = std::move(*ex);
  equip.hasLock = parts[8] == "1";
  equip.quality = *quality;
  for (std::size_t i = 10; i < 12; ++i) {
    // Position is not kept: when the first socket is "0", the second one becomes slotProperty[0].
    if (parts[i] == "0") continue;
    auto slot = MsgSoltProperty::Parse(parts[i]);
    if (!slot) return std::nullopt;
    equip.slotProperty.push_back(std::move(*slot));
  }
  return equip;
}

}  // namespace varnos
