#pragma once

#include "features/items/CombinStepWindow.h"

namespace varnos {

// The next upgrade stage of a recipe: the next stage's description, the level cap now and
// after, and the materials of leaving this stage. Its button sends the upgrade and closes the
// window at once. A recipe at its last stage draws nothing.
class CombinUpWindow : public CombinStepWindow {
  ENGINE_COMPONENT(CombinUpWindow, CombinStepWindow)

 public:
  void OnClickUp();
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnOpenWindow() override;
};

}  // namespace varnos
