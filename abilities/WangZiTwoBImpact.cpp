#include "abilities/WangZiTwoBImpact.h"

#include <cstdint>

#include "actors/Actor.h"

namespace varnos {

namespace {

// Back to 32 bits, wrapping like the rest of the combat arithmetic.
std::int32_t Wrap(std::int64_t v) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}

}  // namespace

PerformNodePtr WangZiTwoBImpact::OnEndHitTarget(LifeTarget*, DamageValue) {
  Actor* owner = actor();
  if (!owner || !IsProbability()) return nullptr;
  const std::int64_t flat = intParam() + std::int64_t{owner->maxHp()} * rateParam() / 100;
  return owner->PerformRecovery(0, Wrap(flat), LifeTarget::kTextSize);
}

}  // namespace varnos
