#pragma once

#include <cstdint>

#include "core/base/OrderedMap.h"
#include "features/guide/GuideClickStep.h"

namespace varnos {

// A crafting click: the row's parameter is a recipe id.
class GuideCombinStep : public GuideClickStep {
 public:
  using GuideClickStep::GuideClickStep;

  void InitParam() override;
  std::int32_t combinConfig() const { return mCombinConfig; }

 protected:
  // The row's task is accepted, or it names none.
  bool TaskOpen() const;
  // The bag (not the warehouse) holds every material at its count.
  static bool BagHolds(const OrderedMap<std::int32_t, std::int32_t>& materials);

  std::int32_t mCombinConfig = 0;
};

}  // namespace varnos
