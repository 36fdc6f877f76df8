#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/team/ItemInfo.h"
#include "data/team/PartnerInfo.h"
#include "data/team/TipsFrom.h"
#include "features/items/DetailOpBtn.h"
#include "features/items/ItemOpType.h"
#include "features/items/SlotUI.h"
#include "platform/base/Ref.h"
#include "platform/objects/Component.h"
#include "platform/ui/WidgetGrid.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/PropertyUI.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos {

class EquipAdditionalProperty;

// The panel that describes one item (the UI template "ItemTips"): icon, frame and name, one
// information line (count, mana cost or durability), the equipment's property blocks and rune
// sockets, the description and a row of operation buttons chosen by where the tips came from.
// Blocks are stacked from the template's places by their content, and the background grows
// with them. Main thread only.
class ItemTips : public engine::Component {
  ENGINE_COMPONENT(ItemTips, engine::Component)

 public:
  static constexpr std::int32_t kCountCaption = 96;
  static constexpr std::int32_t kCostCaption = 76;
  static constexpr std::int32_t kDurableCaption = 39;
  static constexpr float kColumnWidth = 175;
  static constexpr float kSocketPitch = 85;

  std::function<void(ItemOpType)> actionOp;

  engine::Ref<SpriteWidget> mSprBk;
  engine::Ref<SpriteWidget> mSprIcon;
  engine::Ref<SpriteWidget> mSprRare;
  engine::Ref<LabelWidget> mLabName;
  engine::Ref<LabelWidget> mLabInfoName;
  engine::Ref<LabelWidget> mLabInfoValue;
  engine::Ref<LabelWidget> mLabDes;
  engine::Ref<engine::Transform> mTrBaseProperty;
  engine::Ref<engine::Transform> mTrBaseLine;
  engine::Ref<engine::Transform> mTrExProperty;
  engine::Ref<engine::Transform> mTrExLine;
  engine::Ref<engine::Transform> mTrSlot;
  engine::Ref<engine::Transform> mTrSlotLine;
  engine::Ref<engine::Transform> mTrHasEquip;
  engine::Ref<engine::WidgetGrid> mGridOp;
  engine::Ref<engine::GameObject> mGoStBtn;

  // The row pitch of property lines, shared by every panel.
  static constexpr float spaceProperty = 30;

  // Draws the panel for the item as seen from `from` (partner may be nullptr).
  void SetItem(std::shared_ptr<ItemInfo> item, std::shared_ptr<PartnerInfo> partner, TipsFrom from);
  // Whether the operation's button is offered for the item shown.
  bool IsShow(ItemOpType op) const;
  void OnClickOp(ItemOpType op) {
    if (actionOp) actionOp(op);
  }

  const std::shared_ptr<ItemInfo>& item() const { return mItem; }
  TipsFrom tipsFrom() const { return mTipsFrom; }
  // The height the content added to the template at the last drawing.
  float height() const { return height_; }
  // The buttons shown, in order.
  std::vector<ItemOpType> shownOps() const;

  void Reflect(engine::Fields& f) override;

 protected:
  void Awake() override;

 private:
  // Places a block at the running y with its content height.
  void PlaceBlock(engine::Transform* block, engine::Transform* line, float contentHeight, float& y);
  float ShowTwoColumns(engine::Transform* block, std::vector<std::unique_ptr<PropertyUI>>& cells,
                       const std::vector<EquipAdditionalProperty>& lines);
  float ShowOneColumn(engine::Transform* block, const std::vector<std::int32_t>& ids);
  float ShowSockets(engine::Transform* block);
  void ShowButtons();
  void ReadTemplate();

  std::shared_ptr<ItemInfo> mItem;
  std::shared_ptr<PartnerInfo> mPartnerInfo;
  TipsFrom mTipsFrom = TipsFrom::tips;
  std::vector<std::unique_ptr<PropertyUI>> mListBasePropertyUI;
  std::vector<std::unique_ptr<PropertyUI>> mListExPropertyUI;
  std::vector<std::unique_ptr<DetailOpBtn>> mListDetailOpBtn;
  std::vector<std::unique_ptr<SlotUI>> mListSlotUI;
  float mDesY = 0;
  float mBaseProY = 0;
  float mBkHeight = 0;
  float mDesHeight = 0;
  float height_ = 0;
  bool templateRead_ = false;
};

}  // namespace varnos
