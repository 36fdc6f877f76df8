#pragma once

#include "abilities/AbilityImpact.h"

namespace varnos {

// A strike on the hero may drain its mana: the request goes to the server at once, while the
// round is planned; the change itself comes back from the server.
class SpGongjiImpact : public AbilityImpact {
 public:
  PerformNodePtr OnHitTarget(LifeTarget* hurter) override;
};

}  // namespace varnos
