#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace engine {
class WidgetGrid;
}

namespace varnos {

class FinalItemUI;
class LabelWidget;

// The end of an endless run (its one parameter, the rank): the town, the floor reached and the
// rank, with the reward of that floor. Closing asks the server to leave the tower; the window
// stays until the map change closes it.
class EndlessResultWindow : public MyWindow {
  ENGINE_COMPONENT(EndlessResultWindow, MyWindow)

 public:
  static constexpr std::int32_t kInfoText = 149;

  engine::Ref<LabelWidget> mLabName;
  engine::Ref<LabelWidget> mLabInfo;
  engine::Ref<engine::WidgetGrid> mGrid;
  std::vector<engine::Ref<FinalItemUI>> mListFinalItemUI;

  std::int32_t rank() const { return mRank; }
  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnSetWndParamList(const ParamList& params) override;
  void OnOpenWindow() override;

 private:
  std::int32_t mRank = 0;
};

}  // namespace varnos
