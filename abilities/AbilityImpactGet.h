#pragma once

#include <memory>

#include "abilities/AbilityImpact.h"
#include "data/tables/AbilityType.h"

namespace varnos {

// The factory of ability effects: one registration table from AbilityType to the effect class.
class AbilityImpactGet {
 public:
  using Maker = std::unique_ptr<AbilityImpact> (*)();

  // The effect of the ability for its owner, activated: nullptr for an ability of type
  // Property, which has no combat effect, or without an ability. A type without a class logs
  // once per type and gives the effect that does nothing.
  static std::unique_ptr<AbilityImpact> GenerateAbilityImpact(
      const std::shared_ptr<AbilityInfo>& abilityInfo, Actor* owner);

  // The maker registered for the type, nullptr when none is.
  static Maker FindMaker(AbilityType type);
};

}  // namespace varnos
