#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "data/GameDataManager.h"
#include "platform/base/Delegate.h"

namespace varnos {

// A window's handlers on the change callbacks of per-connection managers, removed together. A
// reconnection may end a manager before the window lets go: the removal of a manager already
// gone is skipped. Main thread only.
class ManagerSubscriptions {
 public:
  ManagerSubscriptions() = default;
  ManagerSubscriptions(const ManagerSubscriptions&) = delete;
  ManagerSubscriptions& operator=(const ManagerSubscriptions&) = delete;
  ~ManagerSubscriptions() { Clear(); }

  // Attaches `handler` to the callback list `action` of the registered manager T; nothing
  // without one.
  template <class T, class Base, class A, class F>
  void Attach(A Base::*action, F&& handler) {
    GameDataManager* data = GameDataManager::Instance();
    std::shared_ptr<T> owner = data ? data->GetData<T>() : nullptr;
    if (!owner) return;
    engine::DelegateToken token = ((*owner).*action).Add(std::forward<F>(handler));
    removes_.push_back([weak = std::weak_ptr<T>(owner), action, token] {
      if (std::shared_ptr<T> alive = weak.lock()) ((*alive).*action).Remove(token);
    });
  }

  void Clear() {
    for (auto& remove : removes_) remove();
    removes_.clear();
  }

 private:
  std::vector<std::function<void()>> removes_;
};

}  // namespace varnos
