#pragma once

#include "platform/base/Ref.h"
#include "platform/objects/Component.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Slider.h"
#include "platform/ui/WidgetPanel.h"
#include "render/preview/PreviewCtrl.h"
#include "ui/widgets/LabelWidget.h"

namespace varnos {

class HandbookInfo;

// The detail view of one handbook entry (the UI template "HandbookUI", used by the handbook
// window and its unlock pop-up): the model's name, race and turning preview, the three texts laid
// out by their heights in two clipped areas, and the attack, defence and hit-point bars.
class HandbookUI : public engine::Component {
  ENGINE_COMPONENT(HandbookUI, engine::Component)

 public:
  static constexpr const char* kTemplate = "HandbookUI";

  engine::Ref<PreviewCtrl> mPreviewCtrl;
  engine::Ref<LabelWidget> mLabName;
  engine::Ref<LabelWidget> mLabRace;
  engine::Ref<engine::BoxCollider> mBoxCollider1;
  engine::Ref<engine::WidgetPanel> mScroll1;
  engine::Ref<LabelWidget> mLabDes1;
  engine::Ref<engine::Slider> mSliAtk;
  engine::Ref<engine::Slider> mSliDef;
  engine::Ref<engine::Slider> mSliHp;
  engine::Ref<engine::WidgetPanel> mScroll2;
  engine::Ref<LabelWidget> mLabDes2;
  engine::Ref<LabelWidget> mLabDes3;
  engine::Ref<LabelWidget> mLabjie;

  void SetHandbook(const HandbookInfo& entry);
  // Hands the preview back.
  void Recycle();

  void Reflect(engine::Fields& f) override;

 private:
  static void ResetArea(engine::WidgetPanel* area);
};

}  // namespace varnos
