/*
 * Hands out the event set that the current engine runtime holds as a service.
 */
#include "core/EventGenerator.h"

#include "platform/engine/Runtime.h"

namespace varnos {

SGFireEventSet& EventGenerator::BindGenerator() {
  return engine::Runtime::Service<SGFireEventSet>();
}

}  // namespace varnos
