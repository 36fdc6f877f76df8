/*
 * Parses a watched partner in two stages: four required numbers, then an optional equipment list
 * whose entries MsgExEquip parses itself.
 */
#include "net/messages/MsgRankWatchPartner.h"

#include "core/base/Parse.h"
#include "platform/base/Text.h"

namespace varnos {

std::optional<MsgRankWatchPartner> MsgRankWatchPartner::Parse(std::string_view text,
                                                              std::string* note) {
  auto parts = engine::Split(text, ";", engine::EmptyFields::Drop);
  if (parts.size() < 4) return std::nullopt;
  auto config = Parse::Int32(parts[0]);
  auto level = Parse::Int32(parts[1]);
  auto combat = Parse::Int32(parts[2]);
  auto quality = Parse::Int32(parts[3]);
  if (!config || !level || !combat || !quality) return std::nullopt;
  MsgRankWatchPartner partner;
  partner.config = *config;
  partner.level = *level;
  partner.combat = *combat;
  partner.quality = *quality;
  // A missing field is stored like an explicit "0", and only this branch writes the note, which
  // may be null.
  if (parts.size() < 5) {
    partner.strEquip = "0";
    if (note) *note = "no equipment field";
    return partner;
  }
  partner.strEquip = std::string(parts[4]);
  // An entry that does not parse is still appended, as an empty record, so "5;10;900;3;1,100,2*x"
  // yields two entries.
  if (partner.strEquip != "0")
    for (std::string_view entry : engine::Split(partner.strEquip, "*", engine::EmptyFields::Drop))
      partner.equip.emplace_back(entry);
  return partner;
}

}  // namespace varnos
