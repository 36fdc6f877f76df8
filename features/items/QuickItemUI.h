#pragma once

#include <climits>
#include <functional>
#include <memory>

#include "data/team/ItemInfo.h"
#include "features/items/ItemIconDrop.h"
#include "platform/base/Ref.h"
#include "platform/objects/Component.h"
#include "platform/ui/PointerHandler.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos {

// One cell of the quick bar: a slot of the bar (nowPos from 0) or a cell of the bag page
// (nowPos -1), showing its item's icon, frame, count and current mana cost. A tap uses the item
// as the hero's operation; with the bag page open an icon can be dragged from a cell to a slot,
// or off a slot to clear it.
class QuickItemUI : public engine::Component, public engine::PointerHandler {
  ENGINE_COMPONENT(QuickItemUI, engine::Component)

 public:
  static constexpr int kNoTouch = INT_MIN;
  static constexpr std::int32_t kNoticeMapUseLimit = 104;

  // Whether a drag may start (the window answers whether its bag page is open).
  std::function<bool()> openSelectPanel;

  engine::Ref<SpriteWidget> mSprIcon;
  engine::Ref<SpriteWidget> mSprRare;
  engine::Ref<LabelWidget> mLabNum;
  engine::Ref<LabelWidget> mLabCostMp;

  std::shared_ptr<ItemInfo> nowInfo;
  std::int32_t nowPos = -1;

  bool inQuickbar() const { return nowPos >= 0; }
  bool dragging() const { return mDragging; }

  void SetQuickInfo(std::int32_t slot, std::shared_ptr<ItemInfo> item);
  void RefreshUI();
  void RefreshCostMp();

  void OnClick() override;
  void OnPress(bool pressed) override;
  void OnDrag(const engine::Vector2& delta) override;

  void Reflect(engine::Fields& f) override;

 private:
  bool HasItem() const { return nowInfo && nowInfo->count() >= 1; }
  void OnDragStart();
  void OnDragEnd();

  int mTouchID = kNoTouch;
  bool mDragging = false;
  std::unique_ptr<ItemIconDrop> mDragDrop;
};

}  // namespace varnos
