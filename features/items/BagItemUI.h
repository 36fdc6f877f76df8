#pragma once

#include <functional>
#include <memory>

#include "data/team/ItemInfo.h"
#include "platform/base/Ref.h"
#include "platform/ui/PointerHandler.h"
#include "ui/list/BetterScrollObject.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos {

// A simple item cell of list windows (the partner's equipment list, the rune window), bound to
// a const ItemInfo* held by shared_ptr, or to nothing: background, icon, frame, lock mark and an
// overlay that marks broken pieces. The owner places its selection mark through actionRefresh.
class BagItemUI : public BetterScrollObject, public engine::PointerHandler {
  ENGINE_COMPONENT(BagItemUI, BetterScrollObject)

 public:
  std::function<void(const std::shared_ptr<ItemInfo>&)> actionClickItem;
  std::function<void(BagItemUI*)> actionRefresh;

  engine::Ref<SpriteWidget> mSprBk;
  engine::Ref<engine::Transform> mTrItem;
  engine::Ref<SpriteWidget> mSprIcon;
  engine::Ref<SpriteWidget> mSprRare;
  engine::Ref<engine::Transform> mTrLock;
  engine::Ref<SpriteWidget> mSprCool;

  // The bound item, or nullptr.
  std::shared_ptr<ItemInfo> nowItemInfo() const;
  void RefreshUI();
  void RefreshSelect();
  void OnClickItem();

  void OnClick() override { OnClickItem(); }
  void Reflect(engine::Fields& f) override;

 protected:
  void OnChange() override { RefreshUI(); }
};

}  // namespace varnos
