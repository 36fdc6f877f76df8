#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/base/IdTable.h"

namespace varnos {

// Map from id to a pointer that is walked in registration order. Erasing leaves a hole that the
// walk skips until Compact, which also runs by itself once holes are half the slots (so never
// erase during a walk); a replaced entry keeps its place.
template <class T>
class IdRegistry {
 public:
  std::size_t size() const { return index_.size(); }
  bool empty() const { return index_.empty(); }

  T* Find(std::int64_t id) const {
    const std::uint32_t* i = index_.Find(id);
    return i ? order_[*i] : nullptr;
  }
  bool Contains(std::int64_t id) const { return index_.Find(id) != nullptr; }

  // Registers value under id; an id that is registered keeps its place and gets the new value.
  // Returns the value it replaced, or nullptr.
  T* Set(std::int64_t id, T* value) {
    if (std::uint32_t* i = index_.Find(id)) {
      T* old = order_[*i];
      order_[*i] = value;
      return old;
    }
    index_.Set(id, static_cast<std::uint32_t>(order_.size()));
    order_.push_back(value);
    ids_.push_back(id);
    return nullptr;
  }

  T* Erase(std::int64_t id) {
    std::uint32_t* i = index_.Find(id);
    if (!i) return nullptr;
    T* old = order_[*i];
    order_[*i] = nullptr;
    ++holes_;
    index_.Erase(id);
    if (holes_ >= 64 && holes_ * 2 >= order_.size()) Compact();
    return old;
  }

  // Walk by slot: slotCount() slots, at(i) is nullptr for a hole.
  std::size_t slotCount() const { return order_.size(); }
  T* at(std::size_t slot) const { return order_[slot]; }

  // Closes the holes, keeping the order.
  void Compact() {
    if (holes_ == 0) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < order_.size(); ++i) {
      if (!order_[i]) continue;
      if (kept != i) {
        order_[kept] = order_[i];
        ids_[kept] = ids_[i];
        index_.Set(ids_[kept], static_cast<std::uint32_t>(kept));
      }
      ++kept;
    }
    order_.resize(kept);
    ids_.resize(kept);
    holes_ = 0;
  }

  void Clear() {
    order_.clear();
    ids_.clear();
    index_.Clear();
    holes_ = 0;
  }

 private:
  std::vector<T*> order_;
  std::vector<std::int64_t> ids_;
  IdTable<std::uint32_t> index_;
  std::size_t holes_ = 0;
};

}  // namespace varnos
