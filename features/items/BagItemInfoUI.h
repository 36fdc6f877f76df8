#pragma once

#include <cstdint>
#include <functional>

#include "features/items/BagItemInfo.h"
#include "platform/base/Ref.h"
#include "platform/ui/PointerHandler.h"
#include "ui/list/BetterScrollObject.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos {

// A cell of either list of the bag window, bound to a const BagItemInfo* (the window's line) or
// to nothing: icon, quality frame, count, lock mark and an overlay that marks broken pieces and
// the cells of the right-hand list. A tap reports the line with its whole count; a press and
// its release report the line too.
class BagItemInfoUI : public BetterScrollObject, public engine::PointerHandler {
  ENGINE_COMPONENT(BagItemInfoUI, BetterScrollObject)

 public:
  std::function<void(const BagItemInfo*, std::int32_t)> actionClickItemInfo;
  std::function<void(const BagItemInfo*, bool)> actionPressItemInfo;
  // False for the cells of the right-hand list.
  bool isBag = true;

  engine::Ref<SpriteWidget> mSprRare;
  engine::Ref<SpriteWidget> mSprIcon;
  engine::Ref<SpriteWidget> mSprCool;
  engine::Ref<LabelWidget> mLabNum;
  engine::Ref<engine::Transform> mTrLockFlag;

  const BagItemInfo* line() const { return DataAs<BagItemInfo>(); }

  void OnClickItem();
  void OnPressItem(bool pressed);
  void RefreshUI();

  void OnClick() override { OnClickItem(); }
  void OnPress(bool pressed) override { OnPressItem(pressed); }
  void Reflect(engine::Fields& f) override;

 protected:
  void OnChange() override { RefreshUI(); }
};

}  // namespace varnos
