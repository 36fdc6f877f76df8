/*
 * Reads one of the player's own brave tasks from a comma-joined record, filling the result once
 * its five numbers have parsed.
 */
#include "data/team/MsgMyBraveTask.h"

#include "core/base/Parse.h"
#include "platform/base/Text.h"

namespace varnos {

std::optional<MsgMyBraveTask> MsgMyBraveTask::Parse(std::string_view text) {
  auto fields = engine::Split(text, ",", engine::EmptyFields::Drop);
  // An empty name is dropped too, which leaves six fields and refuses the record.
  if (fields.size() < 7) return std::nullopt;
  auto id = varnos::Parse::Int64(fields[0]);
  auto config = varnos::Parse::Int32(fields[1]);
  auto time = varnos::Parse::Int64(fields[3]);
  auto process = varnos::Parse::Int32(fields[4]);
  auto created = varnos::Parse::Int32(fields[5]);
  if (!id || !config || !time || !process || !created) return std::nullopt;
  MsgMyBraveTask msg;
  msg.id = *id;
  msg.configID = *config;
  // A flag other than "1" means false and is no reason to refuse.
  msg.isWaiting = fields[2] == "1";
  msg.time = *time;
  msg.process = *process;
  msg.createTime = *created;
  msg.releaserName = std::string(fields[6]);
  return msg;
}

}  // namespace varnos
