#pragma once

#include "platform/base/Ref.h"
#include "platform/objects/Component.h"

namespace varnos {

class LabelWidget;
class SpriteWidget;

// One simple tab button: its object's name names the tab; the selected sprite shows while the
// tab is selected and the normal one otherwise. The tab windows switch them themselves.
class SimpleBtnUI : public engine::Component {
  ENGINE_COMPONENT(SimpleBtnUI, engine::Component)

 public:
  engine::Ref<engine::Transform> tr;
  engine::Ref<LabelWidget> nameLab;
  engine::Ref<SpriteWidget> normalSpr;
  engine::Ref<SpriteWidget> selectSpr;

  // Shows the look of a selected or a normal tab; a missing sprite is skipped.
  void SetSelected(bool selected);
  // The side tabs' look: the current one stands out by kCurrentX with its label at 0, the others
  // stand at 0 with their label at kLabelX.
  static constexpr float kCurrentX = 26, kLabelX = 11;
  void SetCurrentTab(bool current);

  void Reflect(engine::Fields& f) override;
};

}  // namespace varnos
