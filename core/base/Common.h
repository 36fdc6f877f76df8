#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Log.h"

namespace varnos::Korbane {

class Common {
 public:
  // Exchanges two elements; an index outside the list is logged and nothing changes.
  template <class T>
  static void Swap(std::vector<T>& list, int a, int b) {
    if (a < 0 || b < 0 || static_cast<std::size_t>(a) >= list.size() ||
        static_cast<std::size_t>(b) >= list.size()) {
      engine::Log::Error("Common.Swap: index " + std::to_string(a) + " or " + std::to_string(b) +
                         " outside a list of " + std::to_string(list.size()));
      return;
    }
    using std::swap;
    swap(list[static_cast<std::size_t>(a)], list[static_cast<std::size_t>(b)]);
  }
};

}  // namespace varnos::Korbane
