#pragma once

#include "platform/base/Ref.h"
#include "platform/objects/Component.h"

namespace varnos {

class LabelWidget;
class SpriteWidget;

// One button of a tab-button row: its background (the clickable part), an optional name label
// and lock sprite, and, on the first button of a row, the selection marker.
class TabBtnUI : public engine::Component {
  ENGINE_COMPONENT(TabBtnUI, engine::Component)

 public:
  engine::Ref<engine::Transform> tr;
  engine::Ref<LabelWidget> nameLab;
  engine::Ref<SpriteWidget> bkSpr;
  engine::Ref<SpriteWidget> lockSpr;
  engine::Ref<engine::Transform> selectTr;

  void Reflect(engine::Fields& f) override;
};

}  // namespace varnos
