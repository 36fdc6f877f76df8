#pragma once

#include <string>

#include "platform/base/Ref.h"
#include "ui/list/BetterScrollObject.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos {

class BuffImpact;

// What a cell shows of one buff, taken when the tips window fills its list: the window is a
// snapshot, and a buff that ends while it is open is gone from its actor.
struct ActorBuffEntry {
  std::string icon;
  // The name with the rounds left (when the buff lasts 1 to 99998 rounds).
  std::string name;
  std::string des;
  // The stack count when the buff can stack, else empty.
  std::string count;

  static ActorBuffEntry Of(const BuffImpact& buff);
};

// A cell of the actor tips' buff list: the buff's icon, its name with the rounds left, its
// description and its stack count.
class ActorBuffItemUI : public BetterScrollObject {
  ENGINE_COMPONENT(ActorBuffItemUI, BetterScrollObject)

 public:
  static constexpr int kRoundsLeftText = 21;
  static constexpr int kLongestRounds = 99998;

  engine::Ref<SpriteWidget> mSprIcon;
  engine::Ref<LabelWidget> mLabName;
  engine::Ref<LabelWidget> mLabDes;
  engine::Ref<LabelWidget> mLabNum;

  // The cell's buff as the tips window took it; the window binds such entries only.
  const ActorBuffEntry* nowBuff() const { return DataAs<ActorBuffEntry>(); }
  void RefreshUI();

  void Reflect(engine::Fields& f) override;

 protected:
  void OnChange() override { RefreshUI(); }
};

}  // namespace varnos
