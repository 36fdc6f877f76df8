#pragma once

#include <utility>

#include "core/events/GeneratorType.h"
#include "core/events/SGFireEventSet.h"

namespace varnos {

// The event bus: one handler table per runtime, made on first use. Main thread only.
class EventGenerator {
 public:
  static bool FireEvent(GeneratorType type) { return BindGenerator().FireEvent(type); }
  template <class... A>
  requires(sizeof...(A) >= 1 && sizeof...(A) <= 4) static bool FireEvent(GeneratorType type,
                                                                         A&&... values) {
    return BindGenerator().FireEvent(type, std::forward<A>(values)...);
  }
  static bool HasRegisterEvent(GeneratorType type) {
    return BindGenerator().HasRegisterEvent(type);
  }
  static SGFireEventSet& BindGenerator();
  static bool Release() { return BindGenerator().Release(); }
};

}  // namespace varnos
