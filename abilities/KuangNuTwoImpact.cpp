#include "abilities/KuangNuTwoImpact.h"

#include <cmath>
#include <limits>

#include "abilities/AbilityUtils.h"
#include "actors/Actor.h"

namespace varnos {

PerformNodePtr KuangNuTwoImpact::OnEnterRound() {
  Actor* owner = actor();
  if (!owner) return nullptr;
  const std::int64_t max = owner->maxHp();
  const std::int64_t lost = max - owner->tallyBook.curHp();
  const double step = static_cast<double>(max * rateParam()) / 100.0;
  // A step of nothing would divide by zero: no bonus, as for a negative one.
  if (lost < 1 || step <= 0) {
    propertySet.Clear();
    return nullptr;
  }
  const double k = std::ceil(static_cast<double>(lost) / step);
  constexpr double kMost = std::numeric_limits<std::int32_t>::max();
  AbilityUtils::TakeRow(propertySet, propertyID(),
                        static_cast<std::int32_t>(k < kMost ? k : kMost));
  return nullptr;
}

}  // namespace varnos
