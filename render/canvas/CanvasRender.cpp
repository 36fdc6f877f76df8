/*
 * Maps one canvas order onto several renderers while keeping their default layering. Awake records
 * each renderer's default order, OnEnable starts a working list from that record, and RenderOrder
 * walks the list to assign the final values. Adding or removing a renderer touches only the
 * working list.
 */
#include "render/canvas/CanvasRender.h"

#include <algorithm>

#include "platform/objects/GameObject.h"

namespace varnos {

namespace {
int Compare(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }
}  // namespace

void CanvasRender::Awake() {
  CanvasBase::Awake();
  // The defaults are recorded once on waking, because RenderOrder later replaces the orders on the
  // renderers themselves.
  for (engine::Renderer* r : GetComponentsInChildren<engine::Renderer>(true))
    oneselfRenderOreder_.emplace_back(r, r->sortingOrder());
}

void CanvasRender::OnEnable() {
  CanvasBase::OnEnable();
  // Starting again from the record drops renderers added during an earlier use and brings back
  // removed ones.
  renderOrders_ = oneselfRenderOreder_;
  if (renderOrders_.size() > 1) SortByDefault();
}

void CanvasRender::SortByDefault() {
  std::stable_sort(renderOrders_.begin(), renderOrders_.end(),
                   [](const RendererOrder& a, const RendererOrder& b) {
                     return a.defSortingOrder < b.defSortingOrder;
                   });
}

// Needs the list sorted by default order, since only a rise above the last default advances the
// order. With order 100, defaults 0, 0, 2, 5 become 100, 100, 101, 102. As the count starts from
// 0, defaults of 0 or less share the base order, and a lone default of 3 gets 101.
void CanvasRender::RenderOrder(std::int32_t order) {
  std::int32_t last = 0;
  for (RendererOrder& entry : renderOrders_) {
    if (!entry.render()) continue;
    if (entry.defSortingOrder > last) {
      ++order;
      last = entry.defSortingOrder;
    }
    entry.SetSortingOrder(order);
  }
}

void CanvasRender::AddRenderer(engine::Renderer* renderer, std::int32_t sortingOrder) {
  if (!renderer) return;
  auto it = std::find_if(renderOrders_.begin(), renderOrders_.end(),
                         [renderer](const RendererOrder& e) { return e.render() == renderer; });
  // A renderer already listed only gets a new default, so it never appears twice.
  if (it != renderOrders_.end())
    it->defSortingOrder = sortingOrder;
  else
    renderOrders_.emplace_back(renderer, sortingOrder);
  if (renderOrders_.size() > 1) {
    SortByDefault();
    ResetOrder();
  }
}

void CanvasRender::RemoverRenderer(engine::Renderer* renderer) {
  if (!renderer) return;
  auto it = std::find_if(renderOrders_.begin(), renderOrders_.end(),
                         [renderer](const RendererOrder& e) { return e.render() == renderer; });
  if (it == renderOrders_.end()) return;
  renderOrders_.erase(it);
  ResetOrder();
}

void CanvasRender::SetLayer(int layer) {
  for (RendererOrder& entry : renderOrders_)
    if (engine::Renderer* r = entry.render()) r->gameObject()->SetLayer(layer);
}

// For example, a canvas at column 3 compared with a target at column 5 of the same row gives 1.
int CanvasRender::SortRule(const CanvasRender& target) const {
  if (target.y() == y()) return Compare(target.x(), x());
  return Compare(target.y(), y());
}

void CanvasRender::Alpha(float /*alpha*/) {}
engine::Vector3 CanvasRender::GetHeadLocalPosition() { return engine::Vector3::zero(); }
engine::Vector3 CanvasRender::GetHeadPoint() { return engine::Vector3::zero(); }
engine::Vector3 CanvasRender::GetCenter() { return engine::Vector3::zero(); }
engine::Vector3 CanvasRender::GetFootPoint() { return engine::Vector3::zero(); }

void CanvasRender::OnTriggerEnter(engine::Collider* other) {
  if (triggerEnter) triggerEnter(other);
}
void CanvasRender::OnTriggerStay(engine::Collider* other) {
  if (triggerStay) triggerStay(other);
}
void CanvasRender::OnTriggerExit(engine::Collider* other) {
  if (triggerExit) triggerExit(other);
}

}  // namespace varnos
