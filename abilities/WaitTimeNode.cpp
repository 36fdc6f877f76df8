/*
 * Compares the real time elapsed since entry with the set wait at each step.
 */
#include "abilities/WaitTimeNode.h"

#include "platform/objects/Time.h"

namespace varnos {

void WaitTimeNode::OnEnter() { mStartTime = engine::Time::realtimeAsDouble(); }

ActionResult WaitTimeNode::OnExcute() {
  // A wait of 0 succeeds at the first check.
  return mTime <= engine::Time::realtimeAsDouble() - mStartTime ? ActionResult::Success
                                                                : ActionResult::Running;
}

}  // namespace varnos
