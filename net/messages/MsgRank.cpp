/*
 * Parses one ranking row by position and stamps it with the caller's list type, which the text
 * does not carry.
 */
#include "net/messages/MsgRank.h"

#include "core/base/Parse.h"
#include "platform/base/Text.h"

namespace varnos {

std::optional<MsgRank> MsgRank::Parse(std::string_view text, ServerRankType type) {
  auto parts = engine::Split(text, ",", engine::EmptyFields::Keep);
  // An empty name still counts: "7,,1,0,50" has five fields and is accepted.
  if (parts.size() != 5) return std::nullopt;
  auto id = Parse::Int64(parts[0]);
  auto headIcon = Parse::Int32(parts[2]);
  auto titile = Parse::Int32(parts[3]);
  auto score = Parse::Int32(parts[4]);
  if (!id || !headIcon || !titile || !score) return std::nullopt;
  MsgRank row;
  row.id = *id;
  row.name = std::string(parts[1]);
  row.headIcon = *headIcon;
  row.titile = *titile;
  row.score = *score;
  row.type = type;
  return row;
}

}  // namespace varnos
