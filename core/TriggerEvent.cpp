/*
 * Passes each trigger report on to the handler set for it; a report whose handler is empty is
 * dropped.
 */
#include "core/TriggerEvent.h"

namespace varnos {

void TriggerEvent::OnTriggerEnter(engine::Collider* other) {
  if (onTriggerEnter) onTriggerEnter(other);
}

void TriggerEvent::OnTriggerStay(engine::Collider* other) {
  if (onTriggerStay) onTriggerStay(other);
}

void TriggerEvent::OnTriggerExit(engine::Collider* other) {
  if (onTriggerExit) onTriggerExit(other);
}

}  // namespace varnos
