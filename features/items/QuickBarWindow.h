#pragma once

#include <memory>
#include <vector>

#include "core/timers/FrameAction.h"
#include "data/team/ItemInfo.h"
#include "data/team/ItemSubType.h"
#include "features/items/QuickItemUI.h"
#include "platform/base/Delegate.h"
#include "platform/base/Ref.h"
#include "platform/base/Vector3.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/WidgetGrid.h"
#include "ui/widgets/ButtonWidget.h"
#include "ui/widgets/SpriteWidget.h"
#include "ui/window/MyWindow.h"

namespace varnos {

// The row of combat-item slots on the map screen. A tap on a slot uses its item as the hero's
// operation; the open button slides up a panel with the bag's combat items, 35 to a page, from
// which icons are dragged onto slots (and off a slot to clear it). Outside the dreamland the
// slots are the server's: a drop sends "cQuickBar" and the slot changes when the answer reaches
// the bag; on the dreamland map they are the client's and change at once.
class QuickBarWindow : public MyWindow {
  ENGINE_COMPONENT(QuickBarWindow, MyWindow)

 public:
  static constexpr int openPageNum = 35;
  static constexpr float kSlideSeconds = 0.2f;
  static constexpr std::int32_t kDreamlandTipsTitle = 4000;
  static constexpr std::int32_t kDreamlandTipsText = 4001;

  engine::Ref<engine::Transform> mTrMovePanel;
  engine::Ref<engine::WidgetGrid> mGridItem;
  engine::Ref<ButtonWidget> mBtnOpen;
  engine::Ref<engine::Transform> mTrLeft;
  engine::Ref<engine::Transform> mTrRight;
  std::vector<engine::Ref<QuickItemUI>> mListQuickItemUI;
  engine::Ref<engine::WidgetGrid> mGridPage;
  engine::Ref<SpriteWidget> mSprStPage;
  engine::Vector3 mOpenPos{0, 212, 0};
  engine::Vector3 mClosePos{0, -500, 0};

  bool isOpen() const { return mbIsOpen; }
  int nowPageIndex() const { return mNowPageIndex; }
  int sumPageIndex() const { return mSumPageIndex; }
  const std::vector<engine::Ref<QuickItemUI>>& bagCells() const { return mListOpens; }
  const std::vector<std::shared_ptr<ItemInfo>>& offeredItems() const { return mListCurItem; }
  const std::vector<engine::Ref<SpriteWidget>>& pageDots() const { return mListPage; }

  void RefreshQuickItem();
  void OnClickOpen() { ChangeOpen(); }
  void ChangeOpen();
  void OnClickCloseSelect();
  void RefreshBag();
  void RefreshCurPageBag();
  void OnClickLeft();
  void OnClickRigth();
  void OnClickCombin();
  void RefreshCostMp();
  // The first slot whose item is of that kind (for the guide), or nullptr.
  QuickItemUI* FindItemUIByItemType(ItemSubType type) const;

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnOpenWindow() override;
  void OnCloseWindow() override;
  void OnRegisterEvent() override;
  void OnUnRegisterEvent() override;

 private:
  void Slide(const engine::Vector3& to, bool hideAtEnd);
  void SetOpenSprite(const char* sprite);
  void RefreshOpenCells();
  std::function<bool()> OpenTest();

  bool mbIsOpen = false;
  int mNowPageIndex = 0;
  int mSumPageIndex = 1;
  std::vector<engine::Ref<QuickItemUI>> mListOpens;
  std::vector<engine::Ref<SpriteWidget>> mListPage;
  FrameAction mFrameAction;
  engine::Ref<engine::TweenPosition> mTweenPosition;
  std::vector<std::shared_ptr<ItemInfo>> mListCurItem;
  std::vector<engine::DelegateToken> mTokens;
};

}  // namespace varnos
