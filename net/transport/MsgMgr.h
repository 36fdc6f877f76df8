#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "net/transport/SCNetMsgBaseAck.h"
#include "net/transport/SCNetMsgEventArgs.h"
#include "platform/base/Delegate.h"

namespace varnos::Message {

// The dispatcher of received lines: per acknowledgement tag one reusable acknowledgement object
// and a chain of handlers. A line's tag is its first word; the acknowledgement parses the rest
// and the chain runs. Lines of unknown tags are dropped, each such tag logged once per
// connection (ForgetUnknownTags starts a new one). Main thread only.
//
//   token_ = MsgMgr::Instance().RegisterMsgHandler<HeartAck>(this, &MsgManager::OnHeartAck);
//   ...
//   MsgMgr::Instance().UnregisterMsgHandler(token_);
class MsgMgr {
 public:
  static constexpr char defineSplitChar = ' ';
  // Names one registered handler; never 0, so it reads as true.
  using HandlerToken = engine::DelegateToken;

  // The current runtime's dispatcher.
  static MsgMgr& Instance();

  // Registers a handler for A's tag (A's constructor sets it). A tag registered before keeps its
  // acknowledgement object; the handler joins its chain, and the repeat is logged as an error.
  template <class A>
  requires std::derived_from<A, SCNetMsgBaseAck> && std::default_initializable<A> HandlerToken
  RegisterMsgHandler(std::function<void(A&)> _action) {
    auto ack = std::make_unique<A>();
    SCNetMsgEventArgs& entry = Entry(std::move(ack));
    HandlerToken token = entry.handler.Add(
        [action = std::move(_action)](SCNetMsgBaseAck& msg) { action(static_cast<A&>(msg)); });
    tokenTags_.emplace(token, entry.msg->GetTag());
    return token;
  }
  // A member function: bound through a delegate, so that an owner that is an engine object (or
  // any Weakable) is skipped once destroyed. Other owners unregister before they go.
  template <class A, class C>
  HandlerToken RegisterMsgHandler(C* owner, void (C::*handler)(A&)) {
    return RegisterMsgHandler<A>(
        [bound = engine::Delegate<void(A&)>(owner, handler)](A& msg) { bound(msg); });
  }

  // Removes the one handler; the tag's entry goes with its last handler. Whether there was one.
  // A dispatch in progress still runs the chain it started with.
  bool UnregisterMsgHandler(HandlerToken token);

  // What the dispatcher did with one line.
  enum class Result {
    Dispatched,  // parsed and handed to the handlers
    NoTag,       // a blank line
    UnknownTag,  // no handler for the tag: dropped
    Malformed,   // the acknowledgement could not parse the fields: dropped
  };
  struct Outcome {
    Result result = Result::NoTag;
    std::string_view tag;  // the tag the dispatcher cut, a view into the line
  };
  // Every line's outcome, before its handlers run (so that what they do comes after it): the
  // state log's.
  engine::Action<const Outcome&> lineOutcome;

  // Dispatches one received line; no error escapes.
  Outcome ProcessMsg(std::string_view strMsg);
  // The dispatch: an error of the acknowledgement or of a handler is logged with the line (its
  // secret fields masked) and ends this line's dispatch. A handler's error leaves the outcome
  // Dispatched.
  Outcome DispatchMessage(std::string_view strMsg);

  // A new connection: every unknown tag is logged again, once.
  void ForgetUnknownTags() { unknownTags_.clear(); }
  // Unknown tags logged per connection; a server sending ever new ones is not remembered past
  // this (one line says so).
  static constexpr std::size_t kMaxUnknownTags = 128;

  // Received text as a log line may show it: bytes outside printable ASCII and the backslash
  // as "\xNN", cut after kMaxShownBytes bytes ("..." marks the cut).
  static constexpr std::size_t kMaxShownBytes = 64;
  static std::string Printable(std::string_view text);

  bool IsRegistered(std::string_view tag) const { return mDicMsgHandler.contains(tag); }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  SCNetMsgEventArgs& Entry(std::unique_ptr<SCNetMsgBaseAck> ack);
  Outcome Report(const Outcome& outcome);
  // Logs the tag the first time this connection meets it.
  void NoteUnknownTag(std::string_view tag);

  // Entries are shared so that a handler that unregisters its own tag cannot pull the object
  // from under the running dispatch.
  std::unordered_map<std::string, std::shared_ptr<SCNetMsgEventArgs>, Hash, std::equal_to<>>
      mDicMsgHandler;
  std::unordered_map<HandlerToken, std::string> tokenTags_;
  std::unordered_set<std::string, Hash, std::equal_to<>> unknownTags_;
};

}  // namespace varnos::Message
