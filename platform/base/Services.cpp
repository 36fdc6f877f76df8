#include "platform/base/Services.h"

#include <atomic>

#include "platform/base/Log.h"

namespace engine {

int Services::NewKey() {
  static std::atomic<int> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

void Services::Shutdown() {
  // Every service still exists while the shutdowns run.
  for (std::size_t i = order_.size(); i-- > 0;)
    if (auto shutdown = order_[i].shutdown) shutdown(order_[i].service);
  // Services made by a destructor are listed at the end and go in this loop too, within reason.
  std::size_t budget = order_.size() * 2 + 64;
  while (!order_.empty()) {
    if (budget-- == 0) {
      Log::Error("Services keep being made while the runtime's services end");
      break;
    }
    Entry entry = order_.back();
    order_.pop_back();
    slots_[entry.key] = nullptr;
    entry.destroy(entry.service);
  }
}

}  // namespace engine
