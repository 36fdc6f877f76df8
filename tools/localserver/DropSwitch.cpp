/*
 * Decides when connections are dropped and how many later ones are refused; a mutex guards the
 * counters.
 */
#include "tools/localserver/DropSwitch.h"

namespace varnos::localserver {

bool DropSwitch::DropAfter(std::string_view tag) {
  if (dropOnTag_.empty() || tag != dropOnTag_) return false;
  std::lock_guard lock(mutex_);
  if (droppedOnTag_) return false;
  droppedOnTag_ = true;
  refusing_ = refuseAfterDrop_;
  return true;
}

bool DropSwitch::TakeDropAll() {
  // The exchange clears the request while reading it, so requests made before this call yield one
  // drop.
  if (!dropAll_.exchange(false)) return false;
  std::lock_guard lock(mutex_);
  refusing_ = refuseAfterDrop_;
  return true;
}

bool DropSwitch::RefuseNext() {
  std::lock_guard lock(mutex_);
  if (refusing_ == 0) return false;
  --refusing_;
  return true;
}

}  // namespace varnos::localserver
