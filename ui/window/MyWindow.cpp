/*
 * Drives a window through opening, opened, closing and closed, and keeps its panels numbered in
 * depth order. OpenWindow sets the state, starts the animation, announces the change, runs or
 * defers the open hooks and then subscribes; CloseWindow announces, parks the window,
 * unsubscribes, runs the close hook and starts the closing animation. The very first open leaves
 * its hooks to the next Update, while later ones run them inside the call. mHasOpen and
 * mHasRegisterEvent tie these paths together and keep subscriptions from doubling.
 */
#include "ui/window/MyWindow.h"

#include <algorithm>

#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/ui/WidgetPanel.h"

namespace varnos {

void MyWindow::Reflect(engine::Fields& f) {
  engine::Component::Reflect(f);
  f("tweenControl", tweenControl);
}

std::vector<engine::WidgetPanel*> MyWindow::CollectPanels() const {
  return gameObject()->GetComponentsInChildren<engine::WidgetPanel>(true);
}

engine::WidgetPanel* MyWindow::FirstPanel() const {
  for (const auto& entry : mListOrderPanel)
    if (engine::WidgetPanel* p = entry.second.get()) return p;
  return nullptr;
}

engine::WidgetPanel* MyWindow::LastPanel() const {
  for (auto it = mListOrderPanel.rbegin(); it != mListOrderPanel.rend(); ++it)
    if (engine::WidgetPanel* p = it->second.get()) return p;
  return nullptr;
}

void MyWindow::Awake() {
  mTrMainWnd = transform();
  for (engine::WidgetPanel* p : CollectPanels()) mListOrderPanel.emplace_back(p->depth(), p);
  // Panels of equal depth keep their hierarchy order.
  std::stable_sort(mListOrderPanel.begin(), mListOrderPanel.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // Invisible until the first open has run its hooks.
  SetAlpha(0);
  OnInitWindow();
}

int MyWindow::depth() const {
  engine::WidgetPanel* p = FirstPanel();
  return p ? p->depth() : 0;
}

int MyWindow::maxDepth() const {
  engine::WidgetPanel* p = LastPanel();
  return p ? p->depth() : 0;
}

// Entries whose panel is gone still use up a number: from 10, three entries with the middle one
// missing give 10 and 12. The depths stored in the list stay as they were, so the sort order does
// not change.
void MyWindow::SetDepth(int value) {
  if (mbLockDepth) return;
  int i = 0;
  for (const auto& entry : mListOrderPanel) {
    if (engine::WidgetPanel* p = entry.second.get()) p->SetDepth(value + i);
    ++i;
  }
}

void MyWindow::SetAlpha(float value) {
  if (engine::WidgetPanel* p = FirstPanel()) p->SetAlpha(value);
}

void MyWindow::OpenWindow(bool brecovery) {
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  const bool wasOpen = mHasOpen;
  // Reopening an open window, or recovering one, skips the animation, but the open hooks and the
  // open count still go ahead.
  if (mHasOpen || brecovery) {
    openState = GuiOpenState::Opened;
  } else {
    openState = GuiOpenState::Opening;
    engine::Ref<MyWindow> self(this);
    tweenControl.PlayOpen([self] {
      if (MyWindow* w = self.get()) w->OpenAnimComplete();
    });
  }
  mHasOpen = true;
  // Raised after mHasOpen is set, so listeners already see the window as open.
  if (!wasOpen) onOpenChanged_(*this, true);
  if (mTrMainWnd) mTrMainWnd->SetLocalPosition({0, 0, 0});
  ++mOpenCount;
  mbRecovery = brecovery;
  TryOpenWindow();
  // A window that closed itself while opening (its opening hook found nothing to show) keeps
  // no subscriptions: its close has already run.
  if (!mHasRegisterEvent && mHasOpen) {
    mHasRegisterEvent = true;
    OnRegisterEvent();
  }
}

// On the first open actionOpen fires before OnOpenWindow has run, and OnRegisterEvent also comes
// first; on later opens both follow it.
void MyWindow::TryOpenWindow() {
  if (mHasStart) {
    if (!mbRecovery) OnOperateRelatedWindow();
    OnOpenWindow();
  } else {
    // The first open's hooks wait a frame, so the template's widgets have started.
    mNeedOpenWindow = true;
    mHasStart = true;
  }
  actionOpen(this);
}

void MyWindow::CloseWindow() {
  const bool wasOpen = mHasOpen;
  mHasOpen = false;
  if (wasOpen) onOpenChanged_(*this, false);
  if (mTrMainWnd) mTrMainWnd->SetLocalPosition({0, 0, kClosedZ});
  UnRegisterEvent();
  OnCloseWindow();
  // Set before the animation starts, so a completion reported during PlayClose leaves Closed
  // standing instead of being overwritten.
  openState = GuiOpenState::Closeing;
  engine::Ref<MyWindow> self(this);
  tweenControl.PlayClose([self] {
    if (MyWindow* w = self.get()) w->CloseAnimComplete();
  });
  actionClose(this);
}

void MyWindow::RegisterEvent(GeneratorType eventType, EventCallback handler) {
  if (!mEventListener) mEventListener = std::make_unique<EventListener>();
  mEventListener->RegisterEvent(eventType, std::move(handler));
}

void MyWindow::RegisterEvent() {
  if (mHasRegisterEvent) return;
  mHasRegisterEvent = true;
  OnRegisterEvent();
}

void MyWindow::UnRegisterEvent() {
  // Handlers added through the bus listener stay attached unless this flag was set, since
  // UnRegisterAll is reached only past this test.
  if (!mHasRegisterEvent) return;
  if (mEventListener) mEventListener->UnRegisterAll();
  OnUnRegisterEvent();
  mHasRegisterEvent = false;
}

void MyWindow::ReSortPanel() {
  std::vector<engine::WidgetPanel*> found = CollectPanels();
  if (mListOrderPanel.size() >= found.size()) return;
  // Read before new panels are adopted, as one of them may sort to the front. With panels stored
  // at 0 and 1 but now at 100 and 101, a new panel of depth 5 sorts last and gets 102.
  int base = depth();
  for (engine::WidgetPanel* p : found) {
    bool known = std::any_of(mListOrderPanel.begin(), mListOrderPanel.end(),
                             [p](const auto& e) { return e.second.get() == p; });
    if (!known) mListOrderPanel.emplace_back(p->depth(), p);
  }
  std::stable_sort(mListOrderPanel.begin(), mListOrderPanel.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  SetDepth(base);
}

void MyWindow::UpdatePanleCall() {
  if (engine::WidgetPanel* p = FirstPanel()) p->UpdateAnchors();
}

void MyWindow::OpenAnimComplete() {
  openState = GuiOpenState::Opened;
  OnOpenAnimComplete();
}

void MyWindow::CloseAnimComplete() {
  openState = GuiOpenState::Closed;
  OnCloseAnimComplete();
}

void MyWindow::Update() {
  if (mNeedOpenWindow) {
    mNeedOpenWindow = false;
    SetAlpha(1);
    if (!mbRecovery) OnOperateRelatedWindow();
    OnOpenWindow();
  }
  // Tested after the deferred hooks, since OnOpenWindow may have closed the window.
  if (mHasOpen) OnUpdate();
}

// Covers a window destroyed while still subscribed; after a normal close this does nothing.
void MyWindow::OnDestroy() { UnRegisterEvent(); }

}  // namespace varnos
