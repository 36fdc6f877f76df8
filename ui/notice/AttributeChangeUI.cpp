/*
 * Plays a toast on a text label with three tweens started together: a rise, a fade and a change of
 * scale. Awake reserves one curve id for each, StartShow uses them and OnDestroy removes those
 * curves. StartShow relies on trans, which Awake sets, so Awake must have run by then.
 */
#include "ui/notice/AttributeChangeUI.h"

#include "core/curves/Curve.h"
#include "data/team/ISoundPlayer.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/ui/TextLabel.h"

namespace varnos {

void AttributeChangeUI::Reflect(engine::Fields& f) {
  engine::Component::Reflect(f);
  f("infoLab", infoLab);
}

void AttributeChangeUI::Awake() {
  trans = transform();
  mCurveId1 = Curve::GenerInstanceID();
  mCurveId2 = Curve::GenerInstanceID();
  mCurveId3 = Curve::GenerInstanceID();
}

void AttributeChangeUI::OnDestroy() {
  Curve::RemoverCurveQuiet(mCurveId1);
  Curve::RemoverCurveQuiet(mCurveId2);
  Curve::RemoverCurveQuiet(mCurveId3);
}

void AttributeChangeUI::StartShow(const std::string& text, const std::string& sound, float time,
                                  float scale) {
  gameObject()->SetActive(true);
  if (engine::TextLabel* label = infoLab.get()) label->SetText(text);
  trans->SetLocalPosition({0, 0, 0});
  // The tweens report from the next tick on: start from their first values now.
  trans->SetLocalScale({scale, scale, scale});
  if (engine::TextLabel* label = infoLab.get()) label->SetAlpha(1);

  // The callbacks hold a Ref and check it on each call, so one that arrives after the toast is
  // gone does nothing.
  engine::Ref<AttributeChangeUI> self(this);
  // This tween alone reports the end: with time 1 the text climbs from y 0 to 180 in one second,
  // then actionFinish runs, even if the label is missing.
  Curve::StartCurve(
      mCurveId1, "Curver3", engine::Vector3(0, 0, 0), engine::Vector3(0, kRise, 0), time,
      [self](engine::Vector3 p) {
        if (AttributeChangeUI* item = self.get()) item->trans->SetLocalPosition(p);
      },
      [self] {
        if (AttributeChangeUI* item = self.get(); item && item->actionFinish)
          item->actionFinish(item);
      });
  Curve::StartCurve(mCurveId2, Ease::Type::QuadIn, 1.0f, 0.0f, time, [self](float a) {
    if (AttributeChangeUI* item = self.get())
      if (engine::TextLabel* label = item->infoLab.get()) label->SetAlpha(a);
  });
  // Lasts kPopSeconds whatever time is, so with time 0.2 the end is reported while the scale is
  // still on its way to 1.
  Curve::StartCurve(mCurveId3, Ease::Type::CubicIn, engine::Vector3(scale, scale, scale),
                    engine::Vector3(1, 1, 1), kPopSeconds, [self](engine::Vector3 s) {
                      if (AttributeChangeUI* item = self.get()) item->trans->SetLocalScale(s);
                    });
  if (!sound.empty())
    if (ISoundPlayer* audio = ISoundPlayer::current()) audio->PlaySound(sound, false);
}

}  // namespace varnos
