#pragma once

#include "platform/base/Ref.h"
#include "ui/list/BetterScrollObject.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos {

class BuffImpact;

// A cell of the actor tips' buff list: the buff's icon, its name with the rounds left (when it
// lasts 1 to 99998 rounds), its description and its stack count (when it can stack).
class ActorBuffItemUI : public BetterScrollObject {
  ENGINE_COMPONENT(ActorBuffItemUI, BetterScrollObject)

 public:
  static constexpr int kRoundsLeftText = 21;
  static constexpr int kLongestRounds = 99998;

  engine::Ref<SpriteWidget> mSprIcon;
  engine::Ref<LabelWidget> mLabName;
  engine::Ref<LabelWidget> mLabDes;
  engine::Ref<LabelWidget> mLabNum;

  // The cell's buff; the tips window binds buffs only.
  const BuffImpact* nowBuff() const { return DataAs<BuffImpact>(); }
  void RefreshUI();

  void Reflect(engine::Fields& f) override;

 protected:
  void OnChange() override { RefreshUI(); }
};

}  // namespace varnos
