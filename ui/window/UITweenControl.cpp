/*
 * Starts the listed tweens and the optional custom animation in one go, for either direction,
 * through one shared runner. Each completion re-tests the same condition, play count equal to list
 * size and custom flag set, so the order in which the parts end does not matter.
 */
#include "ui/window/UITweenControl.h"

#include "ui/window/UITweenStep.h"

namespace varnos {

void UITweenControl::Open(Callback callback) { Run(true, std::move(callback)); }
void UITweenControl::Close(Callback callback) { Run(false, std::move(callback)); }

void UITweenControl::Run(bool open, Callback callback) {
  Animation& custom = open ? openAnimation : closeAnimation;
  bool& customDone = open ? customOpenCurve : custonCloseCurve;
  playCount = 0;
  // Without a custom animation there is nothing else to wait for.
  customDone = !custom;
  Callback once = UITweenStep::Once(std::move(callback));
  auto life = life_.lifeBlock();
  auto finished = [this, life, &customDone, once] {
    if (!life->alive) return;
    if (playCount == static_cast<int>(tweenList.size()) && customDone) UITweenStep::Report(once);
  };
  for (TweenParam& p : tweenList) {
    Callback done = [this, life, finished] {
      if (!life->alive) return;
      ++playCount;
      finished();
    };
    if (open) {
      p.ForwardPlay(done);
    } else {
      p.ReversePlay(done);
    }
  }
  if (custom) {
    custom([life, &customDone, finished] {
      if (!life->alive) return;
      customDone = true;
      finished();
    });
  } else {
    // Needed for an empty list, where 0 equals 0 and no completion would come. If the tweens all
    // ended inside their play calls, the last one has already reported and the once-wrapper
    // swallows this second report.
    finished();
  }
}

void UITweenControl::ImmediateToValue() {
  for (TweenParam& p : tweenList) p.ImmediateToValue();
}

void UITweenControl::Reflect(engine::Fields& f) {
  f("tweenList", tweenList)("playCount", playCount)("customOpenCurve", customOpenCurve);
  f("custonCloseCurve", custonCloseCurve);
}

}  // namespace varnos
