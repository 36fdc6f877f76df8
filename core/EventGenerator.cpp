#include "core/EventGenerator.h"

namespace varnos {

SGFireEventSet& EventGenerator::BindGenerator() {
  static SGFireEventSet fireEvent;
  return fireEvent;
}

}  // namespace varnos
