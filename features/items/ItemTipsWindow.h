#pragma once

#include <memory>

#include "data/team/ItemInfo.h"
#include "data/team/PartnerInfo.h"
#include "data/team/TipsFrom.h"
#include "features/items/ItemOpType.h"
#include "features/items/ItemTips.h"
#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace varnos {

// The pop-up every item cell opens: the item's panel with the operations its origin allows and,
// when a partner looks at a piece nobody wears, the piece the partner wears in that slot beside
// it for comparison. Parameters: (std::shared_ptr<ItemInfo>, TipsFrom) or (item, TipsFrom,
// std::shared_ptr<PartnerInfo>). An operation closes the tips, except a compose the player
// cannot use.
class ItemTipsWindow : public MyWindow {
  ENGINE_COMPONENT(ItemTipsWindow, MyWindow)

 public:
  static constexpr const char* kTipsTemplate = "ItemTips";
  static constexpr float kSideX = 185;
  static constexpr std::int32_t kNoticeChallengeDaMo = 60;
  static constexpr std::int32_t kNoticeDrawingKnown = 103;

  // Where the panels are made.
  engine::Ref<engine::Transform> mTrRoot;

  ItemTips* itemTips() const { return mItemTips.get(); }
  TipsFrom from() const { return mTipsFrom; }
  // nullptr until a comparison first needed it.
  ItemTips* compareTips() const { return mCompareTips.get(); }

  void OnClickOp(ItemOpType op);
  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnSetWndParamList(const ParamList& params) override;
  void OnOpenWindow() override;

 private:
  ItemTips* NewTips();
  void Close();

  engine::Ref<ItemTips> mItemTips;
  engine::Ref<ItemTips> mCompareTips;
  std::shared_ptr<ItemInfo> mItemInfo;
  TipsFrom mTipsFrom = TipsFrom::tips;
  std::shared_ptr<PartnerInfo> mPartnerInfo;
};

}  // namespace varnos
