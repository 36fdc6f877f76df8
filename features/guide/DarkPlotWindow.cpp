/*
 * Plays a short story text over a dark screen and then runs a callback. The parameters supply text
 * and callback, OnOpenWindow starts the fade-in and the typing, and OnUpdate shows a longer prefix
 * at each tick. When the text runs out, OnEnd fades both parts, closes the window and calls back.
 */
#include "features/guide/DarkPlotWindow.h"

#include "core/curves/Curve.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Time.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Widget.h"
#include "ui/window/UIManager.h"

namespace varnos {

void DarkPlotWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mSprBk", mSprBk)("mLabInfo", mLabInfo);
}

void DarkPlotWindow::OnInitWindow() {
  mbIndependent = true;
  if (engine::Widget* bk = mSprBk.get()) bk->SetAlpha(0);
}

void DarkPlotWindow::OnSetWndParamList(const ParamList& params) {
  const std::string* text = Param<std::string>(params, 0);
  mStrInfo = text ? *text : std::string();
  const auto* callback = params.size() >= 2 ? Param<std::function<void()>>(params, 1) : nullptr;
  actionCallBack = callback ? *callback : nullptr;
}

void DarkPlotWindow::OnOpenWindow() {
  if (engine::TextLabel* label = mLabInfo.get()) {
    label->SetText("");
    label->SetAlpha(1);
  }
  mIndex = 0;
  mbStart = true;
  // The empty text is the first state, shown on the first update.
  mTempTime = engine::Time::realtimeSinceStartup() - 2 * kCharStep;
  Curve::StartCurve(Ease::Type::Linear, 0.0f, 1.0f, kFadeIn, [bk = mSprBk](float v) {
    if (engine::Widget* w = bk.get()) w->SetAlpha(v);
  });
}

// Characters are counted as the text's own code points, so that a character of several bytes is
// never cut.
void DarkPlotWindow::OnUpdate() {
  if (!mbStart) return;
  const float now = engine::Time::realtimeSinceStartup();
  if (now - mTempTime <= kCharStep) return;
  std::size_t bytes = 0;
  std::size_t chars = 0;
  // Finds the byte length of the first mIndex characters. Bytes of the form 10xxxxxx continue a
  // UTF-8 character, so they are taken along with its first byte: two characters of "aé" make
  // three bytes.
  while (bytes < mStrInfo.size() && chars < mIndex) {
    ++bytes;
    while (bytes < mStrInfo.size() && (static_cast<unsigned char>(mStrInfo[bytes]) & 0xC0) == 0x80)
      ++bytes;
    ++chars;
  }
  // A text of two characters shows 0, 1 and 2 of them; the next tick asks for 3, finds 2 and ends.
  // The full text thus stays for one step before fading, and clearing mbStart makes OnEnd run
  // once.
  if (chars < mIndex) {
    mbStart = false;
    OnEnd();
    return;
  }
  mTempTime = now;
  if (engine::TextLabel* label = mLabInfo.get()) label->SetText(mStrInfo.substr(0, bytes));
  ++mIndex;
}

void DarkPlotWindow::OnEnd() {
  Curve::StartCurve(
      Ease::Type::Linear, 1.0f, 0.0f, kFadeOut,
      [bk = mSprBk, label = mLabInfo](float v) {
        if (engine::Widget* w = bk.get()) w->SetAlpha(v);
        if (engine::TextLabel* l = label.get()) l->SetAlpha(v);
      },
      [window = engine::Ref<DarkPlotWindow>(this)] {
        DarkPlotWindow* w = window.get();
        if (!w) return;
        // The callback is moved out first, so it can run after the close without touching the
        // window, and a window it opens finds this one already asked to close.
        std::function<void()> callback = std::move(w->actionCallBack);
        w->actionCallBack = nullptr;
        if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(w);
        if (callback) callback();
      });
}

}  // namespace varnos
