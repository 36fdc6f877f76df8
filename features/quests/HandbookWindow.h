#pragma once

#include <memory>
#include <vector>

#include "platform/base/Ref.h"
#include "ui/list/BetterScrollView.h"
#include "ui/window/ManagerSubscriptions.h"
#include "ui/window/MyWindow.h"

namespace varnos {

class HandBookItemUI;
class HandbookInfo;
class HandbookUI;

// The handbook: every entry in id order, locked ones shown locked, and the chosen unlocked
// entry in the detail view (made from the template "HandbookUI" under the "Detail" object). The
// server's list is asked for until it has arrived once.
class HandbookWindow : public MyWindow {
  ENGINE_COMPONENT(HandbookWindow, MyWindow)

 public:
  engine::Ref<BetterScrollView> mScroll;
  engine::Ref<engine::Transform> mTrSelect;
  engine::Ref<engine::Transform> mTrDetail;

  HandbookUI* detail() const { return mHandbookUI.get(); }
  const HandbookInfo* chosenEntry() const { return mHandbookInfo.get(); }
  const std::vector<std::shared_ptr<HandbookInfo>>& shownEntries() const { return mEntries; }

  void OnClickHandbookInfo(const HandbookInfo* entry);
  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnOpenWindow() override;
  void OnRegisterEvent() override;
  void OnUnRegisterEvent() override;

 private:
  void OnHandbookUpdate();
  void RefreshCurHandBook();

  engine::Ref<HandbookUI> mHandbookUI;
  std::vector<engine::Ref<HandBookItemUI>> mListHandBookItemUI;
  std::shared_ptr<HandbookInfo> mHandbookInfo;
  std::vector<std::shared_ptr<HandbookInfo>> mEntries;
  ManagerSubscriptions mSubscriptions;
};

}  // namespace varnos
