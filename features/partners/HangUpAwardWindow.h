#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/team/IComonIconInfo.h"
#include "platform/base/Ref.h"
#include "platform/ui/WidgetGrid.h"
#include "ui/widgets/FinalItemUI.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/window/MyWindow.h"

namespace varnos {

// What an idle spell brought: its seconds and the items. Parameters: (idle seconds, item
// entries), copied from the pending result the town stage hands over.
class HangUpAwardWindow : public MyWindow {
  ENGINE_COMPONENT(HangUpAwardWindow, MyWindow)

 public:
  static constexpr std::int32_t kTimeText = 102;

  engine::Ref<engine::WidgetGrid> mGrid;
  engine::Ref<LabelWidget> mLabTime;

  std::int32_t time() const { return mTime; }
  const std::vector<std::shared_ptr<IComonIconInfo>>& award() const { return mListAward; }
  const std::vector<engine::Ref<FinalItemUI>>& cells() const { return mListFinalItemUI; }

  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnSetWndParamList(const ParamList& params) override;
  void OnOpenWindow() override;

 private:
  std::int32_t mTime = 0;
  std::vector<std::shared_ptr<IComonIconInfo>> mListAward;
  std::vector<engine::Ref<FinalItemUI>> mListFinalItemUI;
};

}  // namespace varnos
