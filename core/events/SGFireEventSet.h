#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/events/EventArgs.h"
#include "core/events/GeneratorType.h"
#include "platform/base/Delegate.h"

namespace varnos {

// A bus handler: equal to another when it calls the same member function on the same owner (or
// the same free function, or carries the same token). Bound to a destroyed engine object it
// does nothing.
using EventCallback = engine::Delegate<void(const EventArgs*)>;

// The handler table of the event bus: per key, the handlers in subscription order. A key is
// present only while it has handlers.
class SGFireEventSet {
 public:
  bool RegisterEvent(std::int32_t key, EventCallback handler);
  bool RegisterEvent(GeneratorType key, EventCallback handler) {
    return RegisterEvent(static_cast<std::int32_t>(key), std::move(handler));
  }
  // False when the key has no handlers; otherwise removes the last equal handler, if any.
  bool UnRegisterEvent(std::int32_t key, const EventCallback& handler);
  bool UnRegisterEvent(GeneratorType key, const EventCallback& handler) {
    return UnRegisterEvent(static_cast<std::int32_t>(key), handler);
  }

  // Raises the key; handlers run at once, in subscription order, on a snapshot of the list.
  // True when the key had handlers. A handler's failure ends the raise and reaches the caller.
  bool FireEvent(GeneratorType type) {
    return FireEventImp(static_cast<std::int32_t>(type), nullptr);
  }
  template <class A>
  bool FireEvent(GeneratorType type, A&& a) {
    EventArgs1<EventValueT<A>> args(std::forward<A>(a));
    return FireEventImp(static_cast<std::int32_t>(type), &args);
  }
  template <class A, class B>
  bool FireEvent(GeneratorType type, A&& a, B&& b) {
    EventArgs2<EventValueT<A>, EventValueT<B>> args(std::forward<A>(a), std::forward<B>(b));
    return FireEventImp(static_cast<std::int32_t>(type), &args);
  }
  template <class A, class B, class C>
  bool FireEvent(GeneratorType type, A&& a, B&& b, C&& c) {
    EventArgs3<EventValueT<A>, EventValueT<B>, EventValueT<C>> args(
        std::forward<A>(a), std::forward<B>(b), std::forward<C>(c));
    return FireEventImp(static_cast<std::int32_t>(type), &args);
  }
  template <class A, class B, class C, class D>
  bool FireEvent(GeneratorType type, A&& a, B&& b, C&& c, D&& d) {
    EventArgs4<EventValueT<A>, EventValueT<B>, EventValueT<C>, EventValueT<D>> args(
        std::forward<A>(a), std::forward<B>(b), std::forward<C>(c), std::forward<D>(d));
    return FireEventImp(static_cast<std::int32_t>(type), &args);
  }

  bool FireEventImp(std::int32_t key, const EventArgs* record);
  bool HasRegisterEvent(std::int32_t key) const { return eventList.count(key) != 0; }
  bool HasRegisterEvent(GeneratorType key) const {
    return HasRegisterEvent(static_cast<std::int32_t>(key));
  }
  std::size_t HandlerCount(GeneratorType key) const;
  bool Release();

 private:
  using List = std::vector<EventCallback>;
  // Copy on write: a raise that is running keeps its snapshot.
  std::map<std::int32_t, std::shared_ptr<List>> eventList;
};

}  // namespace varnos
