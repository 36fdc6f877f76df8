#pragma once

#include <memory>
#include <vector>

#include "platform/base/Delegate.h"
#include "platform/base/Ref.h"
#include "ui/list/BetterScrollView.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/window/ManagerSubscriptions.h"
#include "ui/window/MyWindow.h"

namespace varnos {

class TitleInfo;
class TitleItemUI;

// The owned titles and the chosen one's texts, with the button that wears it or, for the worn
// one, takes it off. The server answers with the worn title's attribute, which redraws the
// button.
class TitleWindow : public MyWindow {
  ENGINE_COMPONENT(TitleWindow, MyWindow)

 public:
  static constexpr std::int32_t kWearText = 57;
  static constexpr std::int32_t kTakeOffText = 58;

  engine::Ref<BetterScrollView> mScroll;
  engine::Ref<engine::Transform> mTrInfo;
  engine::Ref<LabelWidget> mLabName;
  engine::Ref<LabelWidget> mLabDes;
  engine::Ref<LabelWidget> mLabAward;
  engine::Ref<LabelWidget> mLabOpName;

  const TitleInfo* chosenTitle() const { return mTitleInfo.get(); }
  const std::vector<std::shared_ptr<TitleInfo>>& shownTitles() const { return mTitles; }

  void OnChooseTitle(const TitleInfo* title);
  void OnClickUse();
  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnOpenWindow() override;
  void OnRegisterEvent() override;
  void OnUnRegisterEvent() override;

 private:
  void RefreshCurUI();

  std::vector<engine::Ref<TitleItemUI>> mListTitleItemUI;
  std::shared_ptr<TitleInfo> mTitleInfo;
  std::vector<std::shared_ptr<TitleInfo>> mTitles;
  ManagerSubscriptions mSubscriptions;
};

}  // namespace varnos
