/*
 * Builds a brave-task offer from one comma-joined record, checking its three numbers before it
 * fills a field.
 */
#include "data/team/MsgBraveTask.h"

#include "core/base/Parse.h"
#include "platform/base/Text.h"

namespace varnos {

std::optional<MsgBraveTask> MsgBraveTask::Parse(std::string_view text) {
  auto fields = engine::Split(text, ",", engine::EmptyFields::Drop);
  // An empty name is dropped by the split, so "9,4,,2" has three fields and is refused.
  if (fields.size() < 4) return std::nullopt;
  auto id = varnos::Parse::Int64(fields[0]);
  auto config = varnos::Parse::Int32(fields[1]);
  auto waiting = varnos::Parse::Int32(fields[3]);
  if (!id || !config || !waiting) return std::nullopt;
  MsgBraveTask msg;
  msg.id = *id;
  msg.configID = *config;
  msg.releaserName = std::string(fields[2]);
  msg.waitingNumber = *waiting;
  return msg;
}

}  // namespace varnos
