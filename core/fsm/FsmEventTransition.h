#pragma once

#include <cstdint>

#include "core/fsm/FsmTransition.h"

namespace varnos::fsm {

// Fires exactly on events whose id is eventID.
class EventTransition : public Transition {
 public:
  using Transition::Transition;

  std::int32_t eventID = -1;

  bool TestEvent(Event& event) override { return event.id == eventID; }
};

}  // namespace varnos::fsm
