/*
 * Splits a message's text at blanks and hands the fields to OnDeserialize, for which the typed
 * readers fetch single values by index from 0. A missing or malformed field throws MsgFieldError,
 * which Deserialize lets through to its caller.
 */
#include "net/transport/SCNetMsgBaseAck.h"

#include <charconv>

#include "core/base/Parse.h"
#include "platform/base/Text.h"

namespace varnos::Message {
namespace {

// Tells a missing field from a malformed one by the index alone. Messages count from 1: index 2 of
// 2 fields reads "field 3 missing (2 given)".
[[noreturn]] void Fail(std::size_t index, std::size_t count, const char* kind) {
  if (index >= count) {
    throw MsgFieldError("field " + std::to_string(index + 1) + " missing (" +
                        std::to_string(count) + " given)");
  }
  throw MsgFieldError("field " + std::to_string(index + 1) + " is not " + kind);
}

}  // namespace

void SCNetMsgBaseAck::Deserialize(std::string_view _info) {
  std::vector<std::string> parts;
  for (std::string_view part : engine::Split(_info, " ", engine::EmptyFields::Drop)) {
    parts.emplace_back(part);
  }
  OnDeserialize(parts);
}

// The reference points into parts, which Deserialize destroys on return: copy the text to keep it.
const std::string& SCNetMsgBaseAck::TextAt(const std::vector<std::string>& parts,
                                           std::size_t index) {
  if (index >= parts.size()) Fail(index, parts.size(), "text");
  return parts[index];
}

std::int32_t SCNetMsgBaseAck::IntAt(const std::vector<std::string>& parts, std::size_t index) {
  if (index < parts.size()) {
    if (auto v = Parse::Int32(parts[index])) return *v;
  }
  Fail(index, parts.size(), "a 32-bit integer");
}

std::int64_t SCNetMsgBaseAck::LongAt(const std::vector<std::string>& parts, std::size_t index) {
  if (index < parts.size()) {
    if (auto v = Parse::Int64(parts[index])) return *v;
  }
  Fail(index, parts.size(), "a 64-bit integer");
}

std::uint64_t SCNetMsgBaseAck::ULongAt(const std::vector<std::string>& parts, std::size_t index) {
  if (index < parts.size()) {
    std::string_view text = parts[index];
    // from_chars takes no plus sign, so one is removed here. "+5" gives 5, while "+", "-1" and
    // "5x" fail, the last because parsing must reach the end.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::uint64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (!text.empty() && ec == std::errc() && end == text.data() + text.size()) return v;
  }
  Fail(index, parts.size(), "an unsigned 64-bit integer");
}

}  // namespace varnos::Message
