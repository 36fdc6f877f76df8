/*
 * Fades a toast line's text and background together through one tween and hands the line to the
 * caller's callback when the fade ends.
 */
#include "ui/notice/NoticeNodeUI.h"

#include "core/curves/Curve.h"
#include "platform/ui/AtlasSprite.h"
#include "platform/ui/TextLabel.h"

namespace varnos {

void NoticeNodeUI::Reflect(engine::Fields& f) {
  engine::Component::Reflect(f);
  f("mLabInfo", mLabInfo);
  f("mSprBk", mSprBk);
}

void NoticeNodeUI::SetLineAlpha(float alpha) {
  if (engine::TextLabel* label = mLabInfo.get()) label->SetAlpha(alpha);
  if (engine::AtlasSprite* bk = mSprBk.get()) bk->SetAlpha(alpha);
}

void NoticeNodeUI::ShowNormalAni(FadeEnd callback) {
  mCurveID = Curve::GenerInstanceID();
  // A reused line still has the alpha its last fade left, so it is made opaque first.
  SetLineAlpha(1);
  // Both tween callbacks test this Ref, so a line destroyed during the fade is neither touched nor
  // handed back.
  engine::Ref<NoticeNodeUI> self(this);
  Curve::StartCurve(
      gameObject(), mCurveID, Ease::Type::QuadIn, 1.0f, 0.0f, kFadeSeconds,
      [self](float a) {
        if (NoticeNodeUI* line = self.get()) line->SetLineAlpha(a);
      },
      [self, callback = std::move(callback)] {
        if (NoticeNodeUI* line = self.get(); line && callback) callback(line);
      });
}

void NoticeNodeUI::RemoveShow() {
  if (mCurveID != 0) Curve::RemoverCurve(mCurveID);
}

}  // namespace varnos
