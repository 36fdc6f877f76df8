/*
 * Parses one NPC record by position and checks all four numbers before it fills the result.
 */
#include "net/messages/MsgNpc.h"

#include "core/base/Parse.h"
#include "platform/base/Text.h"

namespace varnos {

std::optional<MsgNpc> MsgNpc::Parse(std::string_view text) {
  auto parts = engine::Split(text, "&", engine::EmptyFields::Drop);
  // Dropped empty fields shift the later ones left, so an absent property text has to arrive as
  // "0"; fields past the seventh are ignored.
  if (parts.size() < 7) return std::nullopt;
  MsgNpc npc;
  auto id = varnos::Parse::Int32(parts[0]);
  auto config = varnos::Parse::Int32(parts[1]);
  auto level = varnos::Parse::Int32(parts[2]);
  auto mp = varnos::Parse::Int32(parts[3]);
  if (!id || !config || !level || !mp) return std::nullopt;
  npc.id = *id;
  npc.configID = *config;
  npc.level = *level;
  npc.mp = *mp;
  npc.abilitys = std::string(parts[4]);
  npc.baseProperty = std::string(parts[5]);
  npc.exProperty = std::string(parts[6]);
  return npc;
}

}  // namespace varnos
