#pragma once

#include <cstdint>
#include <vector>

#include "data/team/PropertyName.h"
#include "platform/base/Ref.h"
#include "ui/window/ManagerSubscriptions.h"
#include "ui/window/MyWindow.h"

namespace engine {
class GameObject;
class WidgetGrid;
}  // namespace engine

namespace varnos {

class FinalItemUI;
class LabelWidget;

// The current newbie step: its name, description and award, and the claim button, grey while
// the award cannot be claimed. It keeps no state: it redraws from the team attributes
// newbie_task and newbie_task_award, and closes itself once no step is active.
class NewbieTaskWindow : public MyWindow {
  ENGINE_COMPONENT(NewbieTaskWindow, MyWindow)

 public:
  engine::Ref<LabelWidget> mLabName;
  engine::Ref<LabelWidget> mLabDes;
  engine::Ref<engine::WidgetGrid> mGrid;
  engine::Ref<engine::GameObject> mGoAward;

  const std::vector<engine::Ref<FinalItemUI>>& awardCells() const { return mListFinalItemUI; }

  void RefreshUI();
  void OnTeamPropertyChange(PropertyName name, std::int32_t old, std::int32_t value);
  void OnClickClose();
  void OnClickAward();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnOpenWindow() override { RefreshUI(); }
  void OnRegisterEvent() override;
  void OnUnRegisterEvent() override { mSubscriptions.Clear(); }

 private:
  std::vector<engine::Ref<FinalItemUI>> mListFinalItemUI;
  ManagerSubscriptions mSubscriptions;
};

}  // namespace varnos
