#pragma once

#include <functional>
#include <memory>

#include "platform/base/Ref.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/window/MyWindow.h"

namespace varnos {

class TitleInfo;

// The unlock pop-up of a new title, opened by the notice service with [title, close callback]:
// the name and what it gives rise into place. However it closes, the callback runs.
class TitleOpenWindow : public MyWindow {
  ENGINE_COMPONENT(TitleOpenWindow, MyWindow)

 public:
  static constexpr float kRise = 60;
  static constexpr float kRiseSeconds = 0.25f;

  engine::Ref<engine::Transform> mTrRoot;
  engine::Ref<LabelWidget> mLabName;
  engine::Ref<LabelWidget> mLabDes;

  const TitleInfo* title() const { return mTitleInfo.get(); }

  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override { mbIndependent = true; }
  void OnSetWndParamList(const ParamList& params) override;
  void OnOpenWindow() override;
  void OnCloseWindow() override;

 private:
  std::shared_ptr<TitleInfo> mTitleInfo;
  std::function<void()> actionCallBack;
};

}  // namespace varnos
