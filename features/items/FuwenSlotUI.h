#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "data/team/ItemInfo.h"
#include "data/team/MsgSoltProperty.h"
#include "platform/base/Ref.h"
#include "platform/objects/Component.h"
#include "platform/ui/PointerHandler.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"
#include "ui/widgets/UIEffect.h"

namespace varnos {

// A cell of the rune window: one socket of the piece (SetSlot) or the rune chosen for a socket
// (SetItemInfo). The background takes the socket's or the rune's colour; a tap reports `slot`.
class FuwenSlotUI : public engine::Component, public engine::PointerHandler {
  ENGINE_COMPONENT(FuwenSlotUI, engine::Component)

 public:
  static constexpr const char* kGrowEffect = "Effect/Ui/eff_UIGrow";

  engine::Ref<SpriteWidget> mSprBk;
  engine::Ref<SpriteWidget> mSprRare;
  engine::Ref<SpriteWidget> mSprIcon;
  engine::Ref<LabelWidget> mLabValue;
  engine::Ref<engine::Transform> mTrEffect;
  std::int32_t slot = 0;
  std::function<void(std::int32_t)> actionFuwenChoose;

  UIEffect* effect() const { return mUIEffect.get(); }

  // Without a record the cell is hidden; an empty socket shows its colour and a text alone.
  void SetSlot(const MsgSoltProperty* record);
  // Without an item the cell is hidden.
  void SetItemInfo(const ItemInfo* item);
  void ShowEffect();
  void OnClickChoose();
  void OnClick() override { OnClickChoose(); }

  void Reflect(engine::Fields& f) override;

 private:
  void SetShown(bool shown);

  engine::Ref<UIEffect> mUIEffect;
};

}  // namespace varnos
