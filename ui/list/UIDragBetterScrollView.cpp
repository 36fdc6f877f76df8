/*
 * Forwards press, drag and wheel input to the list in scrollView, but only while this component is
 * active and enabled. OnEnable and Start look the list up with GetComponentInParent, which fills
 * scrollView if it is unset. mScroll keeps the reference last seen here, so a press can tell
 * whether outside code has replaced it.
 */
#include "ui/list/UIDragBetterScrollView.h"

#include "platform/objects/GameObject.h"
#include "ui/list/BetterScrollView.h"

namespace varnos {

UIDragBetterScrollView::~UIDragBetterScrollView() = default;

void UIDragBetterScrollView::OnEnable() {
  mTrans = transform();
  if (!scrollView && draggablePanel) {
    scrollView = draggablePanel;
    draggablePanel.reset();
  }
  FindScrollView();
}

void UIDragBetterScrollView::Start() { FindScrollView(); }

// An assigned list that differs from the one found above is kept, and mAutoFind is then left as it
// was.
void UIDragBetterScrollView::FindScrollView() {
  BetterScrollView* found = GetComponentInParent<BetterScrollView>(true);
  if (!scrollView) {
    scrollView = engine::Ref<BetterScrollView>(found);
    mAutoFind = true;
  } else if (scrollView.get() == found) {
    mAutoFind = true;
  }
  mScroll = scrollView;
}

void UIDragBetterScrollView::OnPress(bool pressed) {
  // The reference was changed from outside: it is no longer ours to look up.
  if (mAutoFind && mScroll.get() != scrollView.get()) {
    mScroll = scrollView;
    mAutoFind = false;
  }
  BetterScrollView* sv = scrollView.get();
  if (!sv || !isActiveAndEnabled()) return;
  // The release goes out before the new lookup, so it reaches the list held until now, not a new
  // parent's.
  sv->Press(pressed);
  if (!pressed && mAutoFind) {
    // A cell moved into another list follows it.
    scrollView = engine::Ref<BetterScrollView>(GetComponentInParent<BetterScrollView>(true));
    mScroll = scrollView;
  }
}

void UIDragBetterScrollView::OnDrag(const engine::Vector2& /*delta*/) {
  BetterScrollView* sv = scrollView.get();
  if (sv && isActiveAndEnabled()) sv->Drag();
}

void UIDragBetterScrollView::OnScroll(float delta) {
  BetterScrollView* sv = scrollView.get();
  if (sv && isActiveAndEnabled()) sv->Scroll(delta);
}

void UIDragBetterScrollView::Reflect(engine::Fields& f) {
  Component::Reflect(f);
  f("scrollView", scrollView)("draggablePanel", draggablePanel);
}

}  // namespace varnos
