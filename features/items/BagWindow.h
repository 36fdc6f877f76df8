#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/events/EventArgs.h"
#include "core/timers/FrameAction.h"
#include "data/team/BagPlace.h"
#include "data/team/EquipAttribute.h"
#include "data/team/ItemAttribute.h"
#include "data/team/PropertyName.h"
#include "features/items/BagItemInfo.h"
#include "features/items/BagItemInfoUI.h"
#include "features/items/BagItemPage.h"
#include "features/items/BagOpBtnUI.h"
#include "features/items/BagOpType.h"
#include "features/items/BagWndTab.h"
#include "platform/base/Delegate.h"
#include "platform/base/Ref.h"
#include "ui/list/BetterScrollView.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/window/MyWindow.h"

namespace varnos {

// The inventory screen: the items of the bag or the warehouse as a grid, filtered by a page,
// in one of six uses chosen by the tab it is opened with (its one parameter, a BagWndTab). The
// collecting tabs show a right-hand list beside the main one; taps move items between the two
// as pending lines, and a button sends the result. Nothing changes in the inventory until the
// server's answers reach the bag manager, whose changes rebuild the lines once a frame.
//
// Each line stands for one stack: items moved onto a list join the line of the same stack, never
// a line of another stack of the same kind, so a request names every stack with its own count.
class BagWindow : public MyWindow {
  ENGINE_COMPONENT(BagWindow, MyWindow)

 public:
  using Line = std::shared_ptr<BagItemInfo>;
  using Lines = std::vector<Line>;

  static constexpr float kPressSeconds = 0.5f;
  static constexpr float kSlideSeconds = 0.3f;
  static constexpr std::size_t kMaxFenJieLines = 16;
  static constexpr std::int32_t kBagTitle = 5;
  static constexpr std::int32_t kWarehouseTitle = 6;
  static constexpr std::int32_t kCollectTitle = 115;
  static constexpr std::int32_t kNoticeLocked = 39;
  static constexpr std::int32_t kNoticeFenJieFull = 88;
  static constexpr std::int32_t kNoticeNothingChosen = 90;
  static constexpr std::int32_t kConfirmRunes = 124;

  engine::Ref<engine::Transform> mTrBag;
  engine::Ref<LabelWidget> mLabBagName;
  std::vector<engine::Ref<BagOpBtnUI>> mListBagOpBtnUI;
  engine::Ref<BetterScrollView> mScorllBag;
  engine::Ref<LabelWidget> mLabGold;
  engine::Ref<LabelWidget> mLabMoney;
  engine::Ref<engine::Transform> mTrTempBag;
  engine::Ref<LabelWidget> mLabTempName;
  engine::Ref<BetterScrollView> mScorllTemp;
  float mBagCenterPosX = 0;
  float mBagRightPosX = 185;
  float mTempLeftPosX = 0;
  float mTempCenterPosX = 200;

  BagWndTab tab() const { return mBagWndTab; }
  BagItemPage page() const { return mNowPage; }
  const Lines& bagLines() const { return mListBagInfo; }
  const Lines& tempLines() const { return mListTempInfo; }
  // The place the main list shows for the tab.
  BagPlace bagPlace() const;
  // The page button's selection marker; nullptr without one.
  engine::Transform* pageMarker(BagItemPage page) const;
  const std::vector<engine::Ref<BagItemInfoUI>>& bagCells() const { return mListBagItemUI; }
  const std::vector<engine::Ref<BagItemInfoUI>>& tempCells() const { return mListTempItemUI; }

  // Handlers of the cells, the page buttons and the template's buttons.
  void OnClickBagItem(const BagItemInfo* line, std::int32_t count);
  void OnClickTempItem(const BagItemInfo* line, std::int32_t count);
  void OnPressItemInfo(const BagItemInfo* line, bool pressed);
  void OnClickChangeType(BagItemPage page);
  void OnClickOp(BagOpType type);
  void OnClickClose();
  void OnClickPurchase();

  void ChangePage(BagWndTab tab);
  // Moves n items of a line of `from` onto `to` (nothing when the line holds fewer).
  static void MoveTo(Lines& from, Lines& to, const BagItemInfo* line, std::int32_t n);
  // Whether the item shows on a page (in the decomposition tab only pieces and runes do).
  static bool IsCorrectItem(const ItemInfo& item, BagItemPage page, BagWndTab tab);

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnSetWndParamList(const ParamList& params) override;
  void OnOpenWindow() override;
  void OnRegisterEvent() override;
  void OnUnRegisterEvent() override;

 private:
  void RefreshTab();
  void RefreshCurUI();
  void RefreshBag();
  void RefreshMoney();
  void RefreshCells(const std::shared_ptr<ItemInfo>& item);
  void OnOk();
  void BagOpOkBack();
  void OnBagOpSuccess(const EventArgs* e);
  void Slide(bool toPaired);
  Lines Build(BagPlace place) const;
  void Collect(const Line& line, std::int32_t n);
  void ShowPressedTips(const Line& line);

  BagItemPage mNowPage = BagItemPage::all;
  BagWndTab mBagWndTab = BagWndTab::bag;
  std::map<BagItemPage, engine::Ref<engine::Transform>> mDicSelect;
  FrameAction mMainFrameAction;
  std::vector<engine::Ref<BagItemInfoUI>> mListBagItemUI;
  std::vector<engine::Ref<BagItemInfoUI>> mListTempItemUI;
  Lines mListBagInfo;
  Lines mListTempInfo;
  std::int64_t mTimerIns = 0;
  bool mIsPress = false;
  Line mPressBagItemInfo;
  std::int64_t mBagCurve = 0;
  std::int64_t mTempCurve = 0;
  std::vector<engine::DelegateToken> mTokens;
};

}  // namespace varnos
