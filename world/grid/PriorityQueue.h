#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/base/Common.h"

namespace varnos::Korbane {

// A min-heap in a growable list. Less(a, b) is true when a orders strictly before b.
template <class T, class Less = std::less<T>>
class PriorityQueue {
 public:
  static constexpr std::size_t DefaultCapacity = 512;

  explicit PriorityQueue(Less comparer = Less(), std::size_t capacity = DefaultCapacity)
      : Comparer(std::move(comparer)) {
    HeapList.reserve(capacity);
  }

  int Count() const { return static_cast<int>(HeapList.size()); }
  // Throws std::logic_error on an empty heap.
  const T& Top() const {
    if (HeapList.empty()) throw std::logic_error("PriorityQueue.Top: the heap is empty");
    return HeapList.front();
  }
  void Clear() { HeapList.clear(); }

  void Enqueue(T value) {
    HeapList.push_back(std::move(value));
    int k = Count() - 1;
    while (k > 0) {
      int parent = (k - 1) / 2;
      if (!Comparer(At(k), At(parent))) break;
      Common::Swap(HeapList, k, parent);
      k = parent;
    }
  }

  // Throws std::logic_error on an empty heap.
  T Dequeue() {
    T top = Top();
    HeapList.front() = std::move(HeapList.back());
    HeapList.pop_back();
    if (!HeapList.empty()) MinHeapify(0);
    return top;
  }

 private:
  const T& At(int i) const { return HeapList[static_cast<std::size_t>(i)]; }

  // Iterative, so that no heap size can exhaust the stack.
  void MinHeapify(int k) {
    for (;;) {
      int smallest = k;
      for (int child : {2 * k + 1, 2 * k + 2}) {
        if (child < Count() && Comparer(At(child), At(smallest))) smallest = child;
      }
      if (smallest == k) return;
      Common::Swap(HeapList, k, smallest);
      k = smallest;
    }
  }

  std::vector<T> HeapList;
  Less Comparer;
};

}  // namespace varnos::Korbane
