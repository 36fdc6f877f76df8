/*
 * Switches four arrow objects on or off by comparing the list's content bounds with the panel's
 * clip region. Start takes both components from its own object, subscribes to the list's
 * onDragFinished and runs one update at once, so the arrows are set before the first drag.
 * OnDestroy ends the subscription.
 */
#include "ui/list/UIScrollArrow.h"

#include "platform/objects/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/WidgetPanel.h"
#include "ui/list/BetterScrollView.h"

namespace varnos {

namespace {
// A missing arrow is simply not there.
void Show(const engine::Ref<engine::Transform>& arrow, bool on) {
  if (engine::Transform* t = arrow.get()) t->gameObject()->SetActive(on);
}
}  // namespace

UIScrollArrow::~UIScrollArrow() = default;

void UIScrollArrow::Start() {
  mScrollView = engine::Ref<BetterScrollView>(GetComponent<BetterScrollView>());
  mPanel = engine::Ref<engine::WidgetPanel>(GetComponent<engine::WidgetPanel>());
  if (BetterScrollView* sv = mScrollView.get())
    mToken = sv->onDragFinished.Add([this] { OnDragFinished(); });
  OnDragFinished();
}

void UIScrollArrow::OnDestroy() {
  // The callback captures a bare this, so it must not outlive this component.
  if (BetterScrollView* sv = mScrollView.get()) sv->onDragFinished.Remove(mToken);
}

void UIScrollArrow::OnDragFinished() {
  BetterScrollView* sv = mScrollView.get();
  engine::WidgetPanel* p = mPanel.get();
  // Without a list or a panel the arrows keep their last state.
  if (!sv || !p) return;
  engine::Vector4 clip = p->finalClipRegion();
  const engine::Bounds& b = sv->bounds();
  engine::Vector3 lo = b.min(), hi = b.max();
  if (sv->movement == BetterScrollView::Movement::Horizontal) {
    Show(up, false);
    Show(down, false);
    float half = clip.z == 0 ? static_cast<float>(engine::Screen::width()) : clip.z * 0.5f;
    Show(right, lo.x < clip.x - half);
    Show(left, hi.x > clip.x + half);
  } else if (sv->movement == BetterScrollView::Movement::Vertical) {
    Show(left, false);
    Show(right, false);
    float half = clip.w == 0 ? static_cast<float>(engine::Screen::height()) : clip.w * 0.5f;
    // With clip.y 0, clip.w 600 and content from -500 to 300, half is 300: up is hidden because
    // 300 > 300 fails, and down shows because -500 < -300.
    Show(up, hi.y > clip.y + half);
    Show(down, lo.y < clip.y - half);
  }
}

void UIScrollArrow::Reflect(engine::Fields& f) {
  Component::Reflect(f);
  f("up", up)("down", down)("left", left)("right", right);
}

}  // namespace varnos
