#pragma once

#include <cstdint>
#include <string>

#include "features/guide/GuideMapStep.h"

namespace varnos {

class SceneObj;

// A map step that leads the hero to an object on a cell (the row's first two numbers) and then
// points at the main screen's button that acts on it: while it leads, the notice is the row's
// help text, once the button is the target its notice text.
class GuideLeadStep : public GuideMapStep {
 public:
  using GuideMapStep::GuideMapStep;

  void InitParam() override;
  std::string noticeString() const override;

  // 0 without a target, 1 while a move button is the target, 2 while the final button is.
  int step() const { return mStep; }
  int lx() const { return mLx; }
  int ly() const { return mLy; }

 protected:
  void OnShow() override;
  void OnFinish() override;
  // The button at `button` when the hero faces (x, y) and it is active; else the move button
  // along the path (or, with `straight`, straight towards the cell).
  engine::Transform* LeadTo(int x, int y, const char* button, bool straight);

  int mLx = 0;
  int mLy = 0;
  int mStep = 0;
};

}  // namespace varnos
