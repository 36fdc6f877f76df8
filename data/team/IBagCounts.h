#pragma once

#include <cstdint>

#include "platform/objects/PerRuntime.h"

namespace varnos {

// Item counts of the bag as the task records read them. The bag implements it; without one
// every count is 0. Main thread only.
class IBagCounts {
 public:
  // BagPlace: bag = 0, warehouse = 1, temporary = 2.
  static constexpr std::int32_t kBag = 0;

  virtual ~IBagCounts() = default;
  virtual std::int32_t GetItemCount(std::int32_t configId, std::int32_t bagPlace) const = 0;

  // The current runtime's one, or nullptr.
  static const IBagCounts* current() {
    const IBagCounts* const* found = current_.find();
    return found ? *found : nullptr;
  }
  static void SetCurrent(const IBagCounts* bag) { current_ = bag; }
  static std::int32_t BagCount(std::int32_t configId) {
    const IBagCounts* bag = current();
    return bag ? bag->GetItemCount(configId, kBag) : 0;
  }

 private:
  static inline engine::PerRuntime<const IBagCounts*> current_;
};

}  // namespace varnos
