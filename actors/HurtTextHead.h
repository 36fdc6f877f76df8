#pragma once

#include <cstdint>

#include "data/team/HurtText.h"
#include "platform/base/Ref.h"
#include "platform/base/Vector3.h"
#include "ui/head/UIHeadBase.h"
#include "ui/widgets/LabelWidget.h"

namespace varnos {

// A floating combat number ("Prefabs/UIHead/HurtText"): it rises from the target's head in an
// arc to one side (straight up to a random side for Middle) and grows a little, then completes
// after its template's duration and goes back to the head-top pool. Its two tween ids are drawn
// once, so a reused element restarts its own tweens.
class HurtTextHead : public UIHeadBase {
  ENGINE_COMPONENT(HurtTextHead, UIHeadBase)

 public:
  engine::Ref<LabelWidget> text;
  engine::Ref<engine::Transform> trans;
  std::int64_t curveId1 = 0;
  std::int64_t curveId2 = 0;

  using UIHeadBase::Play;
  void Play(const engine::Vector3& from, HurtText::MoveType moveType);

  void Reflect(engine::Fields& f) override;

 protected:
  void Awake() override;
};

}  // namespace varnos
