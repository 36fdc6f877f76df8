/*
 * Fills the detail view from one entry and lays the texts out by their measured heights. Each text
 * that others depend on must be set before it is measured, so the order of steps in SetHandbook
 * matters. The preview started there lasts until Recycle, which the owning windows call as they
 * unregister their events.
 */
#include "features/quests/HandbookUI.h"

#include "core/Utils.h"
#include "data/HandbookInfo.h"
#include "features/items/ItemWindowUtils.h"
#include "platform/objects/Transform.h"

namespace varnos {

namespace {

// The label's height once its text is laid out (a label that grows with its text resizes then).
float Height(LabelWidget* label) {
  label->printedSize();
  return static_cast<float>(label->height());
}

}  // namespace

void HandbookUI::Reflect(engine::Fields& f) {
  engine::Component::Reflect(f);
  f("mPreviewCtrl", mPreviewCtrl)("mLabName", mLabName)("mLabRace", mLabRace);
  f("mBoxCollider1", mBoxCollider1)("mScroll1", mScroll1)("mLabDes1", mLabDes1);
  f("mSliAtk", mSliAtk)("mSliDef", mSliDef)("mSliHp", mSliHp)("mScroll2", mScroll2);
  f("mLabDes2", mLabDes2)("mLabDes3", mLabDes3)("mLabjie", mLabjie);
}

void HandbookUI::SetHandbook(const HandbookInfo& entry) {
  const ModelInfo& model = entry.modelInfo();
  ItemWindowUtils::SetText(mLabName.get(), model.name());
  ItemWindowUtils::SetText(mLabRace.get(), model.raceName());
  ItemWindowUtils::SetText(mLabDes1.get(), entry.des1());
  if (LabelWidget* des1 = mLabDes1.get(); des1 && mBoxCollider1) {
    // The drag area covers the first text from the top of its area down.
    const float y = Utils::GetLocalPositionY(des1->transform());
    const float h = Height(des1);
    engine::Vector3 centre = mBoxCollider1->center();
    engine::Vector3 size = mBoxCollider1->size();
    // With the text at y = -20 and 100 high, the size is 130 and the centre -65. The box then runs
    // from 0 down to -130, which leaves 10 units below the text.
    centre.y = (h - y + 10) * -0.5f;
    size.y = h - y + 10;
    mBoxCollider1->SetCenter(centre);
    mBoxCollider1->SetSize(size);
  }
  ItemWindowUtils::SetText(mLabDes2.get(), entry.des2());
  if (LabelWidget* des2 = mLabDes2.get(); des2 && mLabjie) {
    // The caption goes 22 units below the second text, and the third text directly below the
    // caption. With des2 at -10 and 80 high, the caption lands at -112; if it is 24 high, des3
    // lands at -136.
    const float captionY = Utils::GetLocalPositionY(des2->transform()) - Height(des2) - 22;
    Utils::SetLocalPositionY(mLabjie->transform(), captionY);
    if (LabelWidget* des3 = mLabDes3.get())
      Utils::SetLocalPositionY(des3->transform(), captionY - Height(mLabjie.get()));
  }
  ItemWindowUtils::SetText(mLabDes3.get(), entry.des3());
  ResetArea(mScroll1.get());
  ResetArea(mScroll2.get());
  // The cast comes before the division to keep the fraction: a value of 7 sets the bar to 0.7.
  if (engine::Slider* s = mSliAtk.get()) s->SetValue(static_cast<float>(entry.atkValue()) / 10);
  if (engine::Slider* s = mSliDef.get()) s->SetValue(static_cast<float>(entry.defValue()) / 10);
  if (engine::Slider* s = mSliHp.get()) s->SetValue(static_cast<float>(entry.hpValue()) / 10);
  if (PreviewCtrl* preview = mPreviewCtrl.get())
    preview->PreviewActor(model, PreviewType::ui, 1.0f, model.GetWeaponPath());
}

void HandbookUI::Recycle() {
  if (PreviewCtrl* preview = mPreviewCtrl.get()) preview->Recycle();
}

void HandbookUI::ResetArea(engine::WidgetPanel* area) {
  if (area) area->SetClipOffset(engine::Vector2(0, 0));
}

}  // namespace varnos
