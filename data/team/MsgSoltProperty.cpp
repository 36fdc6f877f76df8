/*
 * Reads one socket record, whose third part is a nested list: "2,0,0" is an empty socket of colour
 * 2 without properties.
 */
#include "data/team/MsgSoltProperty.h"

#include "core/base/Parse.h"
#include "platform/base/Text.h"

namespace varnos {

std::optional<MsgSoltProperty> MsgSoltProperty::Parse(std::string_view text) {
  auto parts = engine::Split(text, ",", engine::EmptyFields::Drop);
  if (parts.size() < 3) return std::nullopt;
  auto colour = Parse::Int32(parts[0]);
  auto rune = Parse::Int32(parts[1]);
  if (!colour || !rune) return std::nullopt;
  MsgSoltProperty slot;
  slot.soltColor = *colour;
  slot.configID = *rune;
  if (parts[2] != "0") {
    for (std::string_view id : engine::Split(parts[2], ";", engine::EmptyFields::Drop)) {
      auto n = Parse::Int32(id);
      // One bad id refuses the socket, and MsgEquip::Parse then refuses the whole piece.
      if (!n) return std::nullopt;
      slot.propertys.push_back(*n);
    }
  }
  return slot;
}

}  // namespace varnos
