#pragma once

#include <cstdint>

#include "platform/objects/PerRuntime.h"

namespace varnos {

// How often each item was used on the current map, as the world state keeps it (item costs on
// endless maps and the per-map use limit read it). The world state implements it; without one
// every count is 0. Main thread only.
class IMapItemCounts {
 public:
  virtual ~IMapItemCounts() = default;
  virtual std::int32_t GetMapItemCount(std::int32_t configId) const = 0;

  // The current runtime's one, or nullptr.
  static const IMapItemCounts* current() {
    const IMapItemCounts* const* found = current_.find();
    return found ? *found : nullptr;
  }
  static void SetCurrent(const IMapItemCounts* counts) { current_ = counts; }
  static std::int32_t Count(std::int32_t configId) {
    const IMapItemCounts* counts = current();
    return counts ? counts->GetMapItemCount(configId) : 0;
  }

 private:
  static inline engine::PerRuntime<const IMapItemCounts*> current_;
};

}  // namespace varnos
