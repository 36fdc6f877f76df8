#include "platform/base/Delegate.h"

namespace engine {

DelegateToken NewDelegateToken() {
  static std::atomic<DelegateToken> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine
