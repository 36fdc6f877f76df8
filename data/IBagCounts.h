#pragma once

#include <cstdint>

namespace varnos {

// Item counts of the bag as the task records read them. The bag implements it; without one
// every count is 0. Main thread only.
class IBagCounts {
 public:
  // BagPlace: bag = 0, warehouse = 1, temporary = 2.
  static constexpr std::int32_t kBag = 0;

  virtual ~IBagCounts() = default;
  virtual std::int32_t GetItemCount(std::int32_t configId, std::int32_t bagPlace) const = 0;

  static const IBagCounts* current() { return current_; }
  static void SetCurrent(const IBagCounts* bag) { current_ = bag; }
  static std::int32_t BagCount(std::int32_t configId) {
    return current_ ? current_->GetItemCount(configId, kBag) : 0;
  }

 private:
  static inline const IBagCounts* current_ = nullptr;
};

}  // namespace varnos
