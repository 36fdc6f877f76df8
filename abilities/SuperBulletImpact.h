#pragma once

#include "abilities/AbilityImpact.h"

namespace varnos {

// Every attack of the owner is a shot that bounces between its target and a reflecting wall,
// up to intParam hits within countParam cells of the target.
class SuperBulletImpact : public AbilityImpact {
 public:
  PerformNodePtr OnBehaviorAI(bool& turnTaken) override;
};

}  // namespace varnos
