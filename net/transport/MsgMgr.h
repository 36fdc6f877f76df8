#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "net/transport/SCNetMsgBaseAck.h"
#include "net/transport/SCNetMsgEventArgs.h"

namespace varnos::Message {

// The dispatcher of received lines: per acknowledgement tag one reusable acknowledgement object
// and a chain of handlers. A line's tag is its first word; the acknowledgement parses the rest
// and the chain runs. Lines of unknown tags are ignored. Main thread only.
//
//   MsgMgr::Instance().RegisterMsgHandler<HeartAck>(this, &MsgManager::OnHeartAck);
class MsgMgr {
 public:
  static constexpr char defineSplitChar = ' ';

  // The current runtime's dispatcher.
  static MsgMgr& Instance();

  // Registers a handler for A's tag (A's constructor sets it). A tag registered before keeps its
  // acknowledgement object; the handler joins its chain, and the repeat is logged as an error.
  template <class A>
  requires std::derived_from<A, SCNetMsgBaseAck> && std::default_initializable<A>
  bool RegisterMsgHandler(std::function<void(A&)> _action) {
    auto ack = std::make_unique<A>();
    SCNetMsgEventArgs& entry = Entry(std::move(ack));
    entry.handler.Add(
        [action = std::move(_action)](SCNetMsgBaseAck& msg) { action(static_cast<A&>(msg)); });
    return true;
  }
  template <class A, class C>
  bool RegisterMsgHandler(C* owner, void (C::*handler)(A&)) {
    return RegisterMsgHandler<A>([owner, handler](A& msg) { (owner->*handler)(msg); });
  }

  // Removes A's whole entry; whether there was one.
  template <class A>
  requires std::derived_from<A, SCNetMsgBaseAck> && std::default_initializable<A>
  bool UnregisterMsgHandler() {
    A probe;
    return mDicMsgHandler.erase(probe.GetTag()) > 0;
  }

  // Dispatches one received line; no error escapes.
  void ProcessMsg(std::string_view strMsg);
  // The dispatch: an error of the acknowledgement or of a handler is logged with the line (its
  // secret fields masked) and ends this line's dispatch.
  void DispatchMessage(std::string_view strMsg);

  bool IsRegistered(std::string_view tag) const { return mDicMsgHandler.contains(tag); }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  SCNetMsgEventArgs& Entry(std::unique_ptr<SCNetMsgBaseAck> ack);

  // Entries are shared so that a handler that unregisters its own tag cannot pull the object
  // from under the running dispatch.
  std::unordered_map<std::string, std::shared_ptr<SCNetMsgEventArgs>, Hash, std::equal_to<>>
      mDicMsgHandler;
};

}  // namespace varnos::Message
