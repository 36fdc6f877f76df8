/*
 * Passes presses and drags to the chat list in scrollView while this component is active and
 * enabled; the wheel handler is empty. The first lookup waits for Start, and later enables repeat
 * it only for a list found automatically or when none is held. mScroll lets a press notice an
 * outside change of scrollView.
 */
#include "ui/list/UIDragChatScrollView.h"

#include "platform/objects/GameObject.h"
#include "ui/list/UIChatScrollView.h"

namespace varnos {

void UIDragChatScrollView::Reflect(engine::Fields& f) {
  Component::Reflect(f);
  f("scrollView", scrollView)("draggablePanel", draggablePanel);
}

void UIDragChatScrollView::OnEnable() {
  mTrans = transform();
  if (!scrollView && draggablePanel) {
    scrollView = draggablePanel;
    draggablePanel.reset();
  }
  if (mStarted && (mAutoFind || !mScroll)) FindScrollView();
}

void UIDragChatScrollView::Start() {
  mStarted = true;
  FindScrollView();
}

void UIDragChatScrollView::FindScrollView() {
  UIChatScrollView* found = GetComponentInParent<UIChatScrollView>(true);
  // With list A assigned by hand under a parent list B, neither branch runs: A stays and mAutoFind
  // stays false. Had A been found automatically, B would replace it.
  if (!scrollView || (mAutoFind && scrollView.get() != found)) {
    scrollView = engine::Ref<UIChatScrollView>(found);
    mAutoFind = true;
  } else if (scrollView.get() == found) {
    mAutoFind = true;
  }
  mScroll = scrollView;
}

void UIDragChatScrollView::OnPress(bool pressed) {
  // The reference was changed from outside: it is no longer ours to look up.
  if (mAutoFind && mScroll.get() != scrollView.get()) {
    mScroll = scrollView;
    mAutoFind = false;
  }
  UIChatScrollView* view = scrollView.get();
  if (!view || !isActiveAndEnabled()) return;
  view->Press(pressed);
  if (!pressed && mAutoFind) {
    scrollView = engine::Ref<UIChatScrollView>(GetComponentInParent<UIChatScrollView>(true));
    mScroll = scrollView;
  }
}

void UIDragChatScrollView::OnDrag(const engine::Vector2& /*delta*/) {
  UIChatScrollView* view = scrollView.get();
  if (view && isActiveAndEnabled()) view->Drag();
}

void UIDragChatScrollView::OnScroll(float /*delta*/) {}

}  // namespace varnos
