#pragma once

#include "world/views/TownFlyItemUI.h"

namespace varnos {

// A town tab of the mercenary window: like a town travel cell, but a slot without a town reads
// "not reached".
class TownListUI : public TownFlyItemUI {
  ENGINE_COMPONENT(TownListUI, TownFlyItemUI)

 public:
  static constexpr int kNoTownText = 16;

  void RefreshUI() override;
};

}  // namespace varnos
