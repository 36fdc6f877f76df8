#pragma once

#include <deque>
#include <vector>

#include "features/items/QuickShowUI.h"
#include "features/items/ShowItemNode.h"
#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace varnos {

// The new-item pop-ups: offers to use or equip a gained item at once, queued (the 25 newest
// wait) and shown as cards at most one every 0.2 seconds of real time, each above everything
// open. Opened with (std::shared_ptr<ItemInfo>, std::shared_ptr<PartnerInfo> or nothing); it
// closes itself when no card shows and no offer waits.
class QuickUseWindow : public MyWindow {
  ENGINE_COMPONENT(QuickUseWindow, MyWindow)

 public:
  static constexpr float kShowSpace = 0.2f;
  static constexpr const char* kCardTemplate = "QuickShowUI";

  engine::Ref<engine::Transform> mTrRoot;

  const std::deque<ShowItemNode>& waiting() const { return mQuShowItemNode; }
  const std::vector<engine::Ref<QuickShowUI>>& showing() const { return mListShow; }
  int showingCount() const { return mShowingCount; }

  QuickShowUI* GetQuickShowUI();
  void OnFinish(QuickShowUI* card);

  void Reflect(engine::Fields& f) override;

 protected:
  void OnInitWindow() override;
  void OnSetWndParamList(const ParamList& params) override;
  void OnUpdate() override;
  void OnCloseWindow() override;

 private:
  std::deque<engine::Ref<QuickShowUI>> mQuQuickShowUI;
  std::vector<engine::Ref<QuickShowUI>> mListShow;
  std::deque<ShowItemNode> mQuShowItemNode;
  int mShowingCount = 0;
  float mLastTime = -1.0e9f;
  int mMaxDepth = 0;
};

}  // namespace varnos
