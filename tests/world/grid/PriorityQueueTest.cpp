/*
 * Checks the order, the counts, custom comparers and the exceptions of an empty heap.
 */
#include "world/grid/PriorityQueue.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

namespace varnos::Korbane {
namespace {

TEST(PriorityQueueTest, DequeuesInOrder) {
  // The fixed seed gives the same numbers on every run, so a failure can be repeated.
  std::mt19937 random(7);
  PriorityQueue<int> heap;
  std::vector<int> values;
  for (int i = 0; i < 1000; ++i) {
    values.push_back(static_cast<int>(random() % 100));  // many equal values
    heap.Enqueue(values.back());
  }
  EXPECT_EQ(heap.Count(), 1000);
  std::sort(values.begin(), values.end());
  for (int v : values) {
    // Top must show the value without removing it, since Dequeue has to return the same one next.
    ASSERT_EQ(heap.Top(), v);
    ASSERT_EQ(heap.Dequeue(), v);
  }
  EXPECT_EQ(heap.Count(), 0);
}

TEST(PriorityQueueTest, ComparerAndEdges) {
  PriorityQueue<int, std::greater<int>> maxHeap;
  for (int v : {3, 9, 1}) maxHeap.Enqueue(v);
  EXPECT_EQ(maxHeap.Dequeue(), 9);
  // The values 3 and 1 are still queued here.
  maxHeap.Clear();
  EXPECT_EQ(maxHeap.Count(), 0);

  PriorityQueue<int> one;
  one.Enqueue(5);
  EXPECT_EQ(one.Dequeue(), 5);
  EXPECT_EQ(one.Count(), 0);
  EXPECT_THROW(one.Top(), std::logic_error);
  EXPECT_THROW(one.Dequeue(), std::logic_error);

  // Equal keys: the first enqueued stays on top (only a strictly smaller value rises).
  PriorityQueue<std::pair<int, int>,
                bool (*)(const std::pair<int, int>&, const std::pair<int, int>&)>
      byKey([](const std::pair<int, int>& a, const std::pair<int, int>& b) {
        return a.first < b.first;
      });
  byKey.Enqueue({1, 0});
  byKey.Enqueue({1, 1});
  // The second number tells equal keys apart. This covers two entries only: a heap does not in
  // general return equal keys in the order they came.
  EXPECT_EQ(byKey.Top().second, 0);
}

}  // namespace
}  // namespace varnos::Korbane
