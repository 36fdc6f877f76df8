/*
 * Routes each received line to the handlers of its tag. Registration stores one acknowledgement
 * object and one handler chain per tag, and a token-to-tag map lets a handler be removed later.
 * Dispatch cuts the tag, parses the rest into the stored object, reports the outcome and then runs
 * the chain.
 */
#include "net/transport/MsgMgr.h"

#include <exception>

#include "core/base/Debuger.h"
#include "net/transport/MsgRedaction.h"
#include "platform/base/Color.h"
#include "platform/base/Log.h"
#include "platform/objects/Runtime.h"

namespace varnos::Message {
namespace {

constexpr int kLayerIncoming = 3;

std::string ErrorText(std::exception_ptr e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& x) {
    return x.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace

MsgMgr& MsgMgr::Instance() { return engine::Runtime::Service<MsgMgr>(); }

SCNetMsgEventArgs& MsgMgr::Entry(std::unique_ptr<SCNetMsgBaseAck> ack) {
  // For a repeated tag the new acknowledgement is dropped on return and the caller adds its
  // handler to the existing entry.
  auto it = mDicMsgHandler.find(ack->GetTag());
  if (it != mDicMsgHandler.end()) {
    engine::Log::Error("Register Repeat Msg = " + ack->GetTag());
    return *it->second;
  }
  auto entry = std::make_shared<SCNetMsgEventArgs>();
  // Copied out first, because ack is null once it has been moved into the entry.
  std::string tag = ack->GetTag();
  entry->msg = std::move(ack);
  return *mDicMsgHandler.emplace(std::move(tag), std::move(entry)).first->second;
}

bool MsgMgr::UnregisterMsgHandler(HandlerToken token) {
  auto tag = tokenTags_.find(token);
  if (tag == tokenTags_.end()) return false;
  auto it = mDicMsgHandler.find(tag->second);
  // The token is spent here even if the tag's entry is gone, so a second call with it returns
  // false.
  tokenTags_.erase(tag);
  if (it == mDicMsgHandler.end()) return false;
  engine::Action<SCNetMsgBaseAck&>& chain = it->second->handler;
  const std::size_t before = chain.size();
  chain.Remove(token);
  const bool removed = chain.size() < before;
  // The dispatch of a line holds its own share of the entry.
  if (chain.empty()) mDicMsgHandler.erase(it);
  return removed;
}

MsgMgr::Outcome MsgMgr::ProcessMsg(std::string_view strMsg) {
  try {
    return DispatchMessage(strMsg);
  } catch (...) {
    // Catches what DispatchMessage lets out, such as an error thrown by a lineOutcome listener for
    // a blank or unknown line; the outcome then has an empty tag.
    engine::Log::Error(ErrorText(std::current_exception()));
    return {Result::Malformed, {}};
  }
}

MsgMgr::Outcome MsgMgr::DispatchMessage(std::string_view strMsg) {
  // Masking and formatting every received line is work only when the layer is on.
  if (Debuger::IsLogged(kLayerIncoming)) {
    Debuger::Log("DispatchMessage msg = " + MsgRedaction::Redact(strMsg), engine::Color::yellow(),
                 kLayerIncoming);
  }
  // For " sText 5 a" the tag spans positions 1 to 6 and the rest is "5 a". A line with only a tag
  // gives an empty rest.
  const std::size_t tagStart = strMsg.find_first_not_of(defineSplitChar);
  if (tagStart == std::string_view::npos) return Report({Result::NoTag, {}});
  const std::size_t tagEnd = std::min(strMsg.find(defineSplitChar, tagStart), strMsg.size());
  const std::string_view tag = strMsg.substr(tagStart, tagEnd - tagStart);
  auto it = mDicMsgHandler.find(tag);
  if (it == mDicMsgHandler.end()) {
    NoteUnknownTag(tag);
    return Report({Result::UnknownTag, tag});
  }
  // This share keeps the acknowledgement and chain alive if a handler unregisters the tag's last
  // handler.
  std::shared_ptr<SCNetMsgEventArgs> entry = it->second;

  std::string_view rest;
  const std::size_t restStart = strMsg.find_first_not_of(defineSplitChar, tagEnd);
  if (restStart != std::string_view::npos) rest = strMsg.substr(restStart);
  Outcome outcome{Result::Malformed, tag};
  try {
    // The same object is refilled for every line of this tag, so a handler that needs values later
    // must copy them.
    entry->msg->Deserialize(rest);
    outcome.result = Result::Dispatched;
    Report(outcome);
    entry->handler(*entry->msg);
  } catch (...) {
    engine::Log::Error(MsgRedaction::Redact(strMsg) + "\n" + ErrorText(std::current_exception()));
    // A handler's error arrives after the Dispatched report, so only a failed parse is reported
    // here.
    if (outcome.result == Result::Malformed) Report(outcome);
  }
  return outcome;
}

MsgMgr::Outcome MsgMgr::Report(const Outcome& outcome) {
  lineOutcome(outcome);
  return outcome;
}

void MsgMgr::NoteUnknownTag(std::string_view tag) {
  // The set reaches 129 entries only once the cap marker is in it; from then on every unknown tag
  // returns here.
  if (unknownTags_.size() > kMaxUnknownTags || unknownTags_.contains(tag)) return;
  if (unknownTags_.size() == kMaxUnknownTags) {
    unknownTags_.emplace();  // an empty tag never reaches here: it marks the cap as reported
    engine::Log::Warning("MsgMgr: more than " + std::to_string(kMaxUnknownTags) +
                         " unknown tags on this connection; no more are logged");
    return;
  }
  unknownTags_.emplace(tag);
  engine::Log::Warning("MsgMgr: no handler for the tag \"" + Printable(tag) +
                       "\"; its lines are dropped");
}

std::string MsgMgr::Printable(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  const std::size_t shown = std::min(text.size(), kMaxShownBytes);
  out.reserve(shown + 8);
  // Unsigned, so bytes from 0x80 up stay positive and both hex indexes fall within 0 to 15. A line
  // feed becomes "\x0a".
  for (unsigned char c : text.substr(0, shown)) {
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  // The cut counts input bytes: 64 escaped bytes show as 256 characters before the dots.
  if (shown < text.size()) out += "...";
  return out;
}

}  // namespace varnos::Message
