#pragma once

#include <cstdint>

#include "abilities/perform/PerformNode.h"

namespace varnos {

class Actor;

// A buff a map object gives an actor without a maker (the actor receives it): the add-buff node
// that applies it when it plays, with its provisional stack booked in the receiver's ledger at
// once, as the planning of actors books theirs. Traps and walls plan their buffs through it.
class KindBuff {
 public:
  // nullptr for no receiver, a missing buff row, a dead or feigning receiver, or a buff the
  // receiver resists.
  static PerformNodePtr PerformAddBuff(Actor* receiver, std::int32_t buffID);
};

}  // namespace varnos
