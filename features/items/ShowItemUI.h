#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "data/team/ItemInfo.h"
#include "features/items/EquipOpType.h"
#include "platform/base/Ref.h"
#include "platform/objects/Component.h"
#include "platform/ui/PointerHandler.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos {

// One item slot of the equipment window: an item's icon and frame, the "add" sign of an empty
// slot in use, or the lock of a slot not in use. A tap reports the slot's position and item.
class ShowItemUI : public engine::Component, public engine::PointerHandler {
  ENGINE_COMPONENT(ShowItemUI, engine::Component)

 public:
  engine::Ref<engine::Transform> mTr;
  engine::Ref<SpriteWidget> mSprAdd;
  engine::Ref<SpriteWidget> mSprIcon;
  engine::Ref<SpriteWidget> mSprRare;
  engine::Ref<SpriteWidget> mSprLock;
  std::function<void(std::int32_t, const std::shared_ptr<ItemInfo>&)> actionClickItem;

  std::int32_t position() const { return mItemPos; }
  const std::shared_ptr<ItemInfo>& GetItem() const { return mItemInfo; }

  // Polish uses slot 0 only; fusion all three; advance draws nothing.
  void SetItem(std::int32_t position, std::shared_ptr<ItemInfo> item, EquipOpType tab);
  // In use: the item, or the add sign without one. Not in use: the lock alone.
  void ShowItem(bool inUse);
  void OnClickBtn();
  void OnClick() override { OnClickBtn(); }

  void Reflect(engine::Fields& f) override;

 private:
  std::int32_t mItemPos = 0;
  std::shared_ptr<ItemInfo> mItemInfo;
};

}  // namespace varnos
