/*
 * Chooses which design dimension the UI root holds fixed, from the screen's width divided by its
 * height. Awake subscribes to screen resizes and queues a first anchor pass; OnEnable and each
 * resize decide at once through UpdateAdaption, and a queued pass may decide again after the
 * anchors are updated. OnDestroy ends both routes by dropping the resize token and the frame
 * timer.
 */
#include "ui/windows/UIAdaption.h"

#include <vector>

#include "core/timers/TimerManager.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/WidgetRoot.h"

namespace varnos {

void UIAdaption::Reflect(engine::Fields& f) {
  engine::Component::Reflect(f);
  f("mRoot", mRoot)("iphone5Aspect", iphone5Aspect)("iphone4Aspect", iphone4Aspect);
  f("ipadAspect", ipadAspect);
}

void UIAdaption::Awake() {
  mRoot = GetComponent<engine::WidgetRoot>();
  engine::Ref<UIAdaption> self(this);
  mResizeToken = engine::WidgetRoot::onScreenResize().Add([self] {
    if (UIAdaption* a = self.get()) a->ScreenSizeChanged();
  });
  if (engine::WidgetRoot* root = mRoot.get()) root->scalingStyle = engine::RootScaling::Constrained;
  UpdateAnchorsNextFrame(true);
}

void UIAdaption::OnEnable() { UpdateAdaption(); }

void UIAdaption::OnDestroy() {
  if (mResizeToken != 0) engine::WidgetRoot::onScreenResize().Remove(mResizeToken);
  mResizeToken = 0;
  if (mFramerId != 0) TimerManager::RemoverQuiet(mFramerId);
  mFramerId = 0;
}

void UIAdaption::UpdateAdaption() {
  if (!mRoot) mRoot = GetComponent<engine::WidgetRoot>();
  engine::WidgetRoot* root = mRoot.get();
  if (!root) return;
  engine::Vector2 screen = engine::WidgetRoot::screenSize();
  // A screen without a size would make the division below meaningless, so the root keeps its
  // settings.
  if (screen.x <= 0 || screen.y <= 0) return;
  float aspect = screen.x / screen.y;
  // 1920 x 1080 (1.78) and an upright 1080 x 1920 (0.56) keep the height of 720; 1024 x 768 (1.33)
  // falls through to the last branch and keeps the width of 1080.
  if (aspect > iphone4Aspect || aspect < kNarrowAspect) {
    root->fitHeight = true;
    root->fitWidth = false;
    root->manualHeight = kDesignHeight;
  } else if (aspect == iphone4Aspect) {
    root->fitHeight = false;
    root->fitWidth = false;
    root->manualHeight = kDesignHeight;
    root->manualWidth = kDesignWidth;
  } else {
    root->fitHeight = false;
    root->fitWidth = true;
    root->manualWidth = kDesignWidth;
  }
  // The root rescales by itself only when the screen changes: new settings take effect now.
  root->UpdateScale();
}

void UIAdaption::ScreenSizeChanged() {
  UpdateAdaption();
  if (gameObject()->activeSelf()) UpdateAnchorsNextFrame(false);
}

void UIAdaption::UpdateAnchorsNextFrame(bool andAdapt) {
  // Requests within one frame share one run, which adapts when any of them asked to.
  mAdaptAfterAnchors = mAdaptAfterAnchors || andAdapt;
  if (mFramerId == 0) mFramerId = TimerManager::GenerInstanceID();
  engine::Ref<UIAdaption> self(this);
  TimerManager::StartFramer(mFramerId, 1, TimeMode::Once, [self] {
    UIAdaption* a = self.get();
    if (!a) return;
    // Read and cleared before the broadcast, so a request made during it stays set for the next
    // run.
    bool adapt = a->mAdaptAfterAnchors;
    a->mAdaptAfterAnchors = false;
    // Walks a copy, so roots added or removed during the broadcast cannot invalidate the loop.
    for (engine::WidgetRoot* root : std::vector<engine::WidgetRoot*>(engine::WidgetRoot::list()))
      root->BroadcastUpdateAnchors();
    if (adapt) a->UpdateAdaption();
  });
}

}  // namespace varnos
