#pragma once

#include "world/kinds/Surface.h"

namespace varnos {

// A spring of layer 2: in the scene objects' turn it heals every wounded living target on the
// 3 x 3 cells around it, its own included. It keeps no state and never expires.
class Spring : public Surface {
 public:
  static constexpr std::int32_t kHealAmount = 10;
  static constexpr std::int32_t kTextSize = 14;
  static constexpr const char* kHealEffect = "Buff_HP_H";
  static constexpr const char* kHeroSound = "goodfood";

  PerformNodePtr OnEnterRound() override;
};

}  // namespace varnos
