/*
 * Notes the sorting order of the panels below it on waking, then renumbers the usable ones from a
 * given base while keeping their relative order. Separately, Play starts a countdown that Tick
 * ends through Complete.
 */
#include "ui/head/UIHeadBase.h"

#include <algorithm>

#include "platform/objects/GameObject.h"
#include "platform/objects/Time.h"

namespace varnos {

void UIHeadBase::Awake() {
  CanvasBase::Awake();
  Wake();
}

void UIHeadBase::Wake() {
  renderOrders.clear();
  for (engine::WidgetPanel* p : gameObject()->GetComponentsInChildren<engine::WidgetPanel>(true))
    renderOrders.push_back(UIPanelOrder{p->sortingOrder(), engine::Ref<engine::WidgetPanel>(p)});
  // Stable, so panels with equal orders stay as they were found.
  std::stable_sort(
      renderOrders.begin(), renderOrders.end(),
      [](const UIPanelOrder& a, const UIPanelOrder& b) { return a.sortingOrder < b.sortingOrder; });
}

void UIHeadBase::RenderOrder(std::int32_t order) {
  std::int32_t next = order;
  for (UIPanelOrder& entry : renderOrders) {
    engine::WidgetPanel* p = entry.panel.get();
    // A skipped panel uses up no number: from 10, with the second of three disabled, the others
    // get 10 and 11.
    if (!p || !p->enabled() || !p->gameObject()->activeSelf()) continue;
    p->SetSortingOrder(next++);
  }
}

void UIHeadBase::Play() { start = engine::Time::time(); }

void UIHeadBase::Complete() {
  if (actionComplete) actionComplete(this);
}

void UIHeadBase::Tick() {
  if (duration > 0 && engine::Time::time() - start > duration) Complete();
}

void UIHeadBase::Reflect(engine::Fields& f) {
  CanvasBase::Reflect(f);
  f("duration", duration);
}

}  // namespace varnos
