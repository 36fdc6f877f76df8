#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace varnos {

// First-in first-out queue on a ring buffer that only grows, so that a steady state of pushes
// and pops allocates nothing.
template <class T>
class RingQueue {
 public:
  bool empty() const { return count_ == 0; }
  std::size_t size() const { return count_; }

  void push_back(T value) {
    if (count_ == items_.size()) Grow();
    items_[(head_ + count_) % items_.size()] = std::move(value);
    ++count_;
  }
  T& front() { return items_[head_]; }
  T pop_front() {
    T value = std::move(items_[head_]);
    items_[head_] = T();
    head_ = (head_ + 1) % items_.size();
    --count_;
    return value;
  }
  // The i-th element from the front.
  T& operator[](std::size_t i) { return items_[(head_ + i) % items_.size()]; }
  const T& operator[](std::size_t i) const { return items_[(head_ + i) % items_.size()]; }

  // Removes the elements for which pred is true, keeping the order of the others.
  template <class Pred>
  std::size_t RemoveIf(Pred pred) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count_; ++i) {
      T& item = (*this)[i];
      if (pred(item)) continue;
      if (kept != i) (*this)[kept] = std::move(item);
      ++kept;
    }
    std::size_t removed = count_ - kept;
    for (std::size_t i = kept; i < count_; ++i) (*this)[i] = T();
    count_ = kept;
    return removed;
  }

  void clear() {
    for (std::size_t i = 0; i < count_; ++i) (*this)[i] = T();
    head_ = 0;
    count_ = 0;
  }

 private:
  void Grow() {
    std::vector<T> next(items_.empty() ? 8 : items_.size() * 2);
    for (std::size_t i = 0; i < count_; ++i) next[i] = std::move((*this)[i]);
    items_ = std::move(next);
    head_ = 0;
  }

  std::vector<T> items_;
  std::size_t head_ = 0;
  std::size_t count_ = 0;
};

}  // namespace varnos
