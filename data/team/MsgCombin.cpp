/*
 * Reads the first seven parts of a comma-joined recipe record as integers.
 */
#include "data/team/MsgCombin.h"

#include "core/base/Parse.h"
#include "platform/base/Text.h"

namespace varnos {

std::optional<MsgCombin> MsgCombin::Parse(std::string_view text) {
  auto parts = engine::Split(text, ",", engine::EmptyFields::Drop);
  if (parts.size() < 7) return std::nullopt;
  std::int32_t v[7];
  for (std::size_t i = 0; i < 7; ++i) {
    auto n = Parse::Int32(parts[i]);
    if (!n) return std::nullopt;
    v[i] = *n;
  }
  // Filled by position, so the fields of MsgCombin must stay in the order of the parts.
  return MsgCombin{v[0], v[1], v[2], v[3], v[4], v[5], v[6]};
}

}  // namespace varnos
