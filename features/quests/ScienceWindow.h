#pragma once

#include <memory>
#include <vector>

#include "platform/base/Ref.h"
#include "ui/list/BetterScrollView.h"
#include "ui/window/ManagerSubscriptions.h"
#include "ui/window/MyWindow.h"

namespace varnos {

class ScienceInfo;
class ScienceItemUI;

// The science entries on offer and bought: every opening asks the server which are bought and
// draws the list from the answer; a purchase redraws it.
class ScienceWindow : public MyWindow {
  ENGINE_COMPONENT(ScienceWindow, MyWindow)

 public:
  engine::Ref<BetterScrollView> mScroll;

  const std::vector<std::shared_ptr<ScienceInfo>>& shownEntries() const { return mEntries; }
  const std::vector<engine::Ref<ScienceItemUI>>& cells() const { return mListScienceItemUI; }

  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnOpenWindow() override;
  void OnRegisterEvent() override;
  void OnUnRegisterEvent() override;

 private:
  void RefreshUI();

  std::vector<engine::Ref<ScienceItemUI>> mListScienceItemUI;
  std::vector<std::shared_ptr<ScienceInfo>> mEntries;
  ManagerSubscriptions mSubscriptions;
};

}  // namespace varnos
