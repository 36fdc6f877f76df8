#pragma once

#include "features/guide/GuideCombinStep.h"

namespace varnos {

class CombinWindow;
struct EventArgs;

// Leads to a recipe's cell in the open crafting window: first the page button of the recipe's
// type while another page shows (a tap there changes the page and does not count), then the
// recipe's cell, whose tap completes the step. It closes with the crafting window.
class GuideCombinSelectClick : public GuideCombinStep {
 public:
  using GuideCombinStep::GuideCombinStep;

  bool CanShow() override;
  bool CanClose() override;
  engine::Transform* GetGuideTransform() override;

  // 1 while the recipe's cell is the target, 2 while the page button is.
  int step() const { return mStep; }

 protected:
  void OnShow() override;
  bool CountsClick(engine::GameObject* clicked) override;

 private:
  static CombinWindow* Window();
  void OnCombinChange(const EventArgs* record);

  int mStep = 0;
};

}  // namespace varnos
