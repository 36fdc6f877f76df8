/*
 * Converts a contract between its "*"-joined text and a MsgMercenary; Parse and ToString share one
 * field order and must change together.
 */
#include "data/team/MsgMercenary.h"

#include <limits>

#include "core/base/Parse.h"
#include "platform/base/Text.h"

namespace varnos {

std::optional<MsgMercenary> MsgMercenary::Parse(std::string_view text) {
  auto fields = engine::Split(text, "*", engine::EmptyFields::Drop);
  if (fields.size() < 5) return std::nullopt;
  auto config = varnos::Parse::Int32(fields[0]);
  auto state = varnos::Parse::Int32(fields[1]);
  auto duration = varnos::Parse::Int32(fields[2]);
  auto end = varnos::Parse::Int64(fields[3]);
  // The end time is read as 64 bits, since a signed 32-bit number stops at 2147483647, then held
  // to 0 through 4294967295.
  if (!config || !state || !duration || !end || *end < 0 ||
      *end > std::numeric_limits<std::uint32_t>::max())
    return std::nullopt;
  MsgMercenary msg;
  msg.config = *config;
  msg.state = *state;
  msg.duration = *duration;
  msg.endTime = *end;
  msg.partners = std::string(fields[4]);
  return msg;
}

std::string MsgMercenary::ToString() const {
  // An empty partners must go out as "0", because Parse drops empty parts and would count only
  // four.
  return std::to_string(config) + "*" + std::to_string(state) + "*" + std::to_string(duration) +
         "*" + std::to_string(endTime) + "*" + (partners.empty() ? "0" : partners);
}

}  // namespace varnos
