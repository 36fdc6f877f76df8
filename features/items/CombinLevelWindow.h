#pragma once

#include "core/events/EventArgs.h"
#include "features/items/CombinStepWindow.h"

namespace varnos {

// The next level of a recipe: the made item's description with the next level's numbers, the
// level now and after, and the materials of leaving this level. Its button sends the level-up;
// the window stays open, is redrawn by each success and closes once the recipe's stage allows
// no further level.
class CombinLevelWindow : public CombinStepWindow {
  ENGINE_COMPONENT(CombinLevelWindow, CombinStepWindow)

 public:
  void OnClickLevel();
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnOpenWindow() override { Refresh(); }
  void OnRegisterEvent() override;

 private:
  void Refresh();
  void OnLevelSuccess(const EventArgs*) { Refresh(); }
};

}  // namespace varnos
