#pragma once

#include <cstddef>
#include <utility>

#include "platform/base/Delegate.h"
#include "platform/objects/PerRuntime.h"

namespace engine {

// A static event whose subscribers belong to the current runtime: it reads like an Action, and
// every runtime starts with no subscribers. Raised without a runtime, nothing happens.
template <class... Args>
class RuntimeAction {
 public:
  using Handler = typename Action<Args...>::Handler;

  Action<Args...>& get() const { return *list_; }

  const RuntimeAction& operator+=(Handler h) const {
    get() += std::move(h);
    return *this;
  }
  const RuntimeAction& operator-=(const Handler& h) const {
    if (Action<Args...>* a = list_.find()) *a -= h;
    return *this;
  }
  template <class F>
  DelegateToken Add(F&& f) const {
    return get().Add(std::forward<F>(f));
  }
  void Remove(DelegateToken t) const {
    if (Action<Args...>* a = list_.find()) a->Remove(t);
  }

  void operator()(Args... args) const {
    if (Action<Args...>* a = list_.find()) (*a)(args...);
  }

  bool empty() const {
    Action<Args...>* a = list_.find();
    return !a || a->empty();
  }
  std::size_t size() const {
    Action<Args...>* a = list_.find();
    return a ? a->size() : 0;
  }
  void Clear() const {
    if (Action<Args...>* a = list_.find()) a->Clear();
  }
  bool Contains(const Handler& h) const {
    Action<Args...>* a = list_.find();
    return a && a->Contains(h);
  }

 private:
  PerRuntime<Action<Args...>> list_;
};

}  // namespace engine
