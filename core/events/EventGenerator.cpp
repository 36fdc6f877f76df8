#include "core/events/EventGenerator.h"

#include "platform/objects/Runtime.h"

namespace varnos {

SGFireEventSet& EventGenerator::BindGenerator() {
  return engine::Runtime::Service<SGFireEventSet>();
}

}  // namespace varnos
