/*
 * Snaps a scroll view to one of its children. Recenter finds the view on first use, subscribes to
 * the end of drags, picks the child nearest to where the remaining momentum would carry the
 * centre, and hands it to CenterOn, which starts a spring on the panel. Enabling registers this
 * component with the view and disabling withdraws it, while the drag subscription outlives a
 * disable.
 */
#include "ui/list/UICenterBetterOnChild.h"

#include <string>

#include "core/base/Debuger.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/SpringMover.h"
#include "platform/ui/WidgetGrid.h"
#include "platform/ui/WidgetMath.h"
#include "platform/ui/WidgetPanel.h"
#include "ui/list/BetterScrollView.h"

namespace varnos {

using engine::Vector3;

UICenterBetterOnChild::~UICenterBetterOnChild() = default;

void UICenterBetterOnChild::Start() { Recenter(); }

void UICenterBetterOnChild::OnEnable() {
  // Before the first successful Recenter there is no view yet, so the lookup is left to Start.
  if (BetterScrollView* sv = mScrollView.get()) {
    sv->centerOnChild = engine::Ref<UICenterBetterOnChild>(this);
    Recenter();
  }
}

void UICenterBetterOnChild::OnDisable() {
  if (BetterScrollView* sv = mScrollView.get()) sv->centerOnChild.reset();
}

void UICenterBetterOnChild::OnDestroy() { Unsubscribe(); }

void UICenterBetterOnChild::Unsubscribe() {
  if (BetterScrollView* sv = mSubscribed.get()) sv->onDragFinished.Remove(mToken);
  mSubscribed.reset();
}

void UICenterBetterOnChild::OnDragFinished() {
  // The subscription stays in place while the component is disabled, so the check has to be made
  // here.
  if (enabled()) Recenter();
}

Vector3 UICenterBetterOnChild::PanelCenter() const {
  engine::WidgetPanel* p = mScrollView ? mScrollView->panel() : nullptr;
  if (!p) return {};
  auto corners = p->worldCorners();
  return Vector3::Lerp(corners[0], corners[2], 0.5f);
}

void UICenterBetterOnChild::Recenter() {
  if (!mScrollView) {
    BetterScrollView* found = GetComponentInParent<BetterScrollView>(true);
    if (!found) {
      Debuger::LogWarning(std::string(TypeName()) + " requires " +
                          std::string(BetterScrollView::StaticTypeName()) +
                          " on a parent object in order to work");
      SetEnabled(false);
      return;
    }
    mScrollView = engine::Ref<BetterScrollView>(found);
    found->centerOnChild = engine::Ref<UICenterBetterOnChild>(this);
    Unsubscribe();
    mSubscribed = mScrollView;
    mToken = found->onDragFinished.Add([this] { OnDragFinished(); });
  }
  BetterScrollView* sv = mScrollView.get();
  engine::WidgetPanel* panel = sv->panel();
  if (!panel || transform()->childCount() == 0) return;

  Vector3 center = PanelCenter();
  Vector3 momentum = sv->currentMomentum() * sv->momentumAmount;
  // The momentum is damped on a local copy, leaving the view's own untouched. Subtracting the
  // predicted travel finds the child that would arrive at the centre, not the one there now.
  Vector3 pickingPoint = center - engine::WidgetMath::SpringDampen(momentum, 9, 2) * 0.01f;

  engine::Transform* closest = nullptr;
  float best = 0;
  int place = 0, active = 0;
  for (engine::Transform* t : transform()->children()) {
    if (!t->gameObject()->activeInHierarchy()) continue;
    float d = (t->position() - pickingPoint).sqrMagnitude();
    if (!closest || d < best) {
      closest = t;
      best = d;
      // Counts the active children before this one: if the first of three is inactive, the second
      // gets place 0. On equal distances the earlier child stays.
      place = active;
    }
    ++active;
  }

  float threshold = nextPageThreshold > 0 ? nextPageThreshold : 0;
  engine::PointerTouch* touch = engine::PointerInput::currentTouch();
  // The swipe matters when the nearest child is still the centred one; a longer drag has already
  // changed the choice by distance.
  if (closest && threshold > 0 && touch && mCenteredObject.get() == closest->gameObject()) {
    engine::Vector2 total = touch->totalDelta;
    float swipe = sv->movement == BetterScrollView::Movement::Horizontal ? total.x
                  : sv->movement == BetterScrollView::Movement::Vertical ? total.y
                                                                         : total.magnitude();
    if (swipe > threshold || swipe < -threshold) {
      engine::WidgetGrid* grid = GetComponent<engine::WidgetGrid>();
      if (grid && grid->sorting != engine::GridSorting::None) {
        std::vector<engine::Transform*> list = grid->GetChildList();
        auto count = static_cast<int>(list.size());
        if (count > 0) {
          // The grid's list may be shorter than the place suggests, so the place is clamped. With
          // threshold 50, a horizontal swipe of -60 from place 1 of 4 picks entry 2; at either end
          // the index stays in range.
          int at = std::min(place, count - 1);
          if (swipe > threshold)
            closest = list[static_cast<std::size_t>(at > 0 ? at - 1 : 0)];
          else
            closest = list[static_cast<std::size_t>(at < count - 1 ? at + 1 : count - 1)];
        }
      } else {
        Debuger::LogWarning(std::string(TypeName()) +
                            ": the next-page threshold needs a sorted grid on the same object");
      }
    }
  }
  CenterOn(closest, center);
}

void UICenterBetterOnChild::CenterOn(engine::Transform* target) {
  BetterScrollView* sv = mScrollView.get();
  if (!sv || !sv->panel()) return;
  CenterOn(target, PanelCenter());
}

void UICenterBetterOnChild::CenterOn(engine::Transform* target, const Vector3& panelCenter) {
  BetterScrollView* sv = mScrollView.get();
  engine::WidgetPanel* panel = sv ? sv->panel() : nullptr;
  if (target && panel) {
    mCenteredObject = engine::Ref<engine::GameObject>(target->gameObject());
    engine::Transform* pt = panel->transform();
    // Both points are compared in panel space. A target at x 120 with the centre at 20 gives 100,
    // and the panel springs 100 to the left.
    Vector3 offset =
        pt->InverseTransformPoint(target->position()) - pt->InverseTransformPoint(panelCenter);
    if (!sv->canMoveHorizontally()) offset.x = 0;
    if (!sv->canMoveVertically()) offset.y = 0;
    offset.z = 0;
    engine::SpringMover* sp = engine::SpringMover::Begin(
        panel->gameObject(), pt->localPosition() - offset, springStrength);
    if (sp) sp->onFinished = onFinished;
  } else {
    mCenteredObject.reset();
  }
  // Runs as the spring begins, not when it ends, and passes null if there was no target or panel.
  if (onCenter) onCenter(mCenteredObject.get());
}

void UICenterBetterOnChild::Reflect(engine::Fields& f) {
  Component::Reflect(f);
  f("springStrength", springStrength)("nextPageThreshold", nextPageThreshold);
}

}  // namespace varnos
