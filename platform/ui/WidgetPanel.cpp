/*
 * Turns the widgets of each panel into batched draw calls and keeps the panels in drawing order.
 * Widgets join through AddWidget; once a frame the front panel's LateUpdate runs UpdateAll, which
 * lets the panels refresh geometry, visibility and batches in UpdateSelf, then numbers their draw
 * calls in one render-queue sequence. Several setters only raise flags (clipChanged_, rebuild_)
 * that UpdateSelf consumes later. Clip regions add up along the chain of parent panels, whose
 * links are cached against epoch counters.
 */
#include "platform/ui/WidgetPanel.h"

#include <algorithm>

#include "platform/objects/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/SpringMover.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetMath.h"
#include "platform/ui/WidgetRoot.h"

namespace engine {

namespace {
std::vector<WidgetPanel*>& Panels() {
  static std::vector<WidgetPanel*> panels;
  return panels;
}
std::uint64_t nextEnableSeq = 1;
}  // namespace

const std::vector<WidgetPanel*>& WidgetPanel::list() { return Panels(); }

void WidgetPanel::SortList() {
  auto& v = Panels();
  // Insertion sort: stable, in place, and nearly free on the sorted list.
  for (std::size_t i = 1; i < v.size(); ++i) {
    WidgetPanel* p = v[i];
    std::size_t j = i;
    // Equal depths are ordered by enableSeq_, so of two panels at the same depth the one enabled
    // later comes later in the list and draws with higher queues.
    while (j > 0 && (v[j - 1]->depth_ > p->depth_ ||
                     (v[j - 1]->depth_ == p->depth_ && v[j - 1]->enableSeq_ > p->enableSeq_))) {
      v[j] = v[j - 1];
      --j;
    }
    v[j] = p;
  }
}

Vector2 WidgetPanel::ScreenSize() {
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void WidgetPanel::UpdateAll() {
  auto& v = Panels();
  for (std::size_t i = 0; i < v.size(); ++i) v[i]->UpdateSelf();
  // One counter runs through the panels in list order, and only the first panel's
  // startingRenderQueue sets it: starting at 3000, panels with 2 and 3 draw calls get 3000 to 3001
  // and 3002 to 3004. Numbering waits until the UpdateSelf loop is done, because a re-batch can
  // change how many draw calls a panel has.
  int queue = 3000;
  bool first = true;
  for (WidgetPanel* p : v) {
    if (first) queue = p->startingRenderQueue;
    first = false;
    for (auto& dc : p->drawCalls_) {
      dc->renderQueue_ = queue++;
      dc->UpdateRenderer();
    }
  }
}

void WidgetPanel::SetAlpha(float a) {
  a = Mathf::Clamp01(a);
  if (a == alpha_) return;
  alpha_ = a;
  AlphaChanged();
}

float WidgetPanel::finalAlpha() const {
  return alpha_ * (parentRect_ ? parentRect_->finalAlpha() : 1.0f);
}

void WidgetPanel::SetDepth(int d) {
  if (d == depth_) return;
  depth_ = d;
  SortList();
}

void WidgetPanel::SetClipping(PanelClipping c) {
  if (c == clipping_) return;
  clipping_ = c;
  clipChanged_ = true;
  // Switching the clipping mode forces a re-batch, whereas moving the region only raises
  // clipChanged_: UpdateSelf then retests the widgets and re-batches only if one of them changes
  // visibility.
  rebuild_ = true;
}

int WidgetPanel::clipCount() const {
  int n = 0;
  for (const WidgetPanel* p = this; p; p = p->parentPanel())
    if (p->hasClipping()) ++n;
  return n;
}

void WidgetPanel::SetBaseClipRegion(const Vector4& r) {
  if (r == baseClipRegion_) return;
  baseClipRegion_ = r;
  clipChanged_ = true;
  if (onClipMove) onClipMove(this);
}

Vector4 WidgetPanel::finalClipRegion() const {
  if (!hasClipping()) {
    Vector2 size = GetViewSize();
    return {0, 0, size.x, size.y};
  }
  return {baseClipRegion_.x + clipOffset_.x, baseClipRegion_.y + clipOffset_.y, baseClipRegion_.z,
          baseClipRegion_.w};
}

void WidgetPanel::SetClipOffset(const Vector2& offset) {
  // The component test makes the early return need exact equality, so a tiny scroll step gets
  // through even if Vector2's == were to treat it as equal.
  if (offset == clipOffset_ && offset.x == clipOffset_.x && offset.y == clipOffset_.y) return;
  clipOffset_ = offset;
  clipChanged_ = true;
  if (onClipMove) onClipMove(this);
}

void WidgetPanel::SetClipSoftness(const Vector2& s) {
  clipSoftness_ = s;
  clipChanged_ = true;
}

Vector2 WidgetPanel::GetViewSize() const {
  if (hasClipping()) return {baseClipRegion_.z, baseClipRegion_.w};
  // The whole screen, in the UI units of the root above.
  Vector2 screen = ScreenSize();
  if (WidgetRoot* root = WidgetRoot::FindRoot(transform()))
    return screen * root->pixelSizeAdjustment();
  return screen;
}

std::array<Vector3, 4> WidgetPanel::localCorners() const {
  // The region holds centre and full size: {100, 0, 200, 100} spans x 0..200 and y -50..50.
  // Corners run bottom left, top left, top right, bottom right.
  Vector4 r = finalClipRegion();
  float x0 = r.x - r.z * 0.5f, x1 = r.x + r.z * 0.5f;
  float y0 = r.y - r.w * 0.5f, y1 = r.y + r.w * 0.5f;
  return {Vector3(x0, y0, 0), Vector3(x0, y1, 0), Vector3(x1, y1, 0), Vector3(x1, y0, 0)};
}

WidgetPanel* WidgetPanel::parentPanel() const {
  // The panel above changes only with the tree or with a panel made, freed or destroyed; one
  // being destroyed is passed over at once, as the walk below would.
  if (parentPanelAt_[0] == Transform::hierarchyEpoch() && parentPanelAt_[1] == panelsEpoch_ &&
      !(parentPanel_ && parentPanel_->destroyed()))
    return parentPanel_;
  // A null result is cached as well, so a topmost panel doesn't climb the tree on each call;
  // either epoch changing makes the next call walk again.
  parentPanelAt_[0] = Transform::hierarchyEpoch();
  parentPanelAt_[1] = panelsEpoch_;
  parentPanel_ = nullptr;
  for (Transform* t = transform()->parent(); t && !parentPanel_; t = t->parent())
    parentPanel_ = t->gameObject()->GetComponent<WidgetPanel>();
  return parentPanel_;
}

// The point has to lie within the region of each clipping panel up the chain, tested in that
// panel's own space. Points exactly on an edge count as inside.
bool WidgetPanel::IsVisible(const Vector3& worldPosition) const {
  for (const WidgetPanel* p = this; p; p = p->parentPanel()) {
    if (!p->hasClipping()) continue;
    Vector3 local = p->transform()->InverseTransformPoint(worldPosition);
    Vector4 r = p->finalClipRegion();
    if (local.x < r.x - r.z * 0.5f || local.x > r.x + r.z * 0.5f || local.y < r.y - r.w * 0.5f ||
        local.y > r.y + r.w * 0.5f)
      return false;
  }
  return true;
}

// Compares boxes, not exact shapes: the widget's four corners are boxed in each clipping panel's
// space, and one region without overlap is enough to hide it. A rotated widget can therefore count
// as visible when only its box reaches the region.
bool WidgetPanel::IsVisible(const Widget* w) const {
  if (!w) return false;
  std::array<Vector3, 4> c = w->worldCorners();
  for (const WidgetPanel* p = this; p; p = p->parentPanel()) {
    if (!p->hasClipping()) continue;
    Vector4 r = p->finalClipRegion();
    float minX = r.x - r.z * 0.5f, maxX = r.x + r.z * 0.5f;
    float minY = r.y - r.w * 0.5f, maxY = r.y + r.w * 0.5f;
    Vector3 lo, hi;
    for (int i = 0; i < 4; ++i) {
      Vector3 v = p->transform()->InverseTransformPoint(c[static_cast<std::size_t>(i)]);
      lo = i == 0 ? v : Vector3::Min(lo, v);
      hi = i == 0 ? v : Vector3::Max(hi, v);
    }
    if (hi.x < minX || lo.x > maxX || hi.y < minY || lo.y > maxY) return false;
  }
  return true;
}

bool WidgetPanel::IsVisibleInPanelSpace(const Widget* w) const {
  // With a panel above, the whole chain has to be tested from world corners. Only a lone clipping
  // panel takes the shorter way below, which uses the widget's lastMatrix_; UpdateSelf calls
  // UpdateGeometry on the widget before this.
  if (!hasClipping()) return parentPanel() ? IsVisible(w) : true;
  if (parentPanel()) return IsVisible(w);
  Vector4 r = finalClipRegion();
  float minX = r.x - r.z * 0.5f, maxX = r.x + r.z * 0.5f;
  float minY = r.y - r.w * 0.5f, maxY = r.y + r.w * 0.5f;
  // The widget's rectangle, moved into panel space.
  std::array<Vector3, 4> c = w->localCorners();
  Vector3 lo, hi;
  for (int i = 0; i < 4; ++i) {
    Vector3 v = w->lastMatrix_.MultiplyPoint3x4(c[static_cast<std::size_t>(i)]);
    lo = i == 0 ? v : Vector3::Min(lo, v);
    hi = i == 0 ? v : Vector3::Max(hi, v);
  }
  return !(hi.x < minX || lo.x > maxX || hi.y < minY || lo.y > maxY);
}

Vector3 WidgetPanel::CalculateConstrainOffset(const Vector2& min, const Vector2& max) const {
  Vector4 r = finalClipRegion();
  float hx = r.z * 0.5f, hy = r.w * 0.5f;
  Vector2 areaMin(r.x - hx, r.y - hy), areaMax(r.x + hx, r.y + hy);
  if (hasClipping()) {
    // Content is held clear of the soft border: a 200 by 100 region centred at 0 with softness
    // (10, 5) leaves -90..90 by -45..45.
    areaMin += clipSoftness_;
    areaMax -= clipSoftness_;
  }
  Vector2 d = WidgetMath::ConstrainRect(min, max, areaMin, areaMax);
  return {d.x, d.y, 0};
}

// Returns whether the target had to be moved. The bounds must be in this panel's space, since they
// are compared with its clip region, and their z plays no part.
bool WidgetPanel::ConstrainTargetToBounds(Transform* target, const Bounds& targetBounds,
                                          bool immediate) {
  if (!target) return false;
  Vector3 lo = targetBounds.min(), hi = targetBounds.max();
  Vector3 offset = CalculateConstrainOffset({lo.x, lo.y}, {hi.x, hi.y});
  if (offset.sqrMagnitude() <= 0) return false;
  if (immediate) {
    target->SetLocalPosition(target->localPosition() + offset);
    // A spring still running would keep pulling the target towards its old goal, away from the
    // position just set.
    if (auto* sp = target->gameObject()->GetComponent<SpringMover>()) sp->SetEnabled(false);
  } else {
    SpringMover::Begin(target->gameObject(), target->localPosition() + offset, 13);
  }
  return true;
}

void WidgetPanel::Refresh() {
  for (Widget* w : widgets_) w->MarkAsChanged();
  rebuild_ = true;
  UpdateSelf();
}

void WidgetPanel::AddWidget(Widget* w) {
  w->panel_ = this;
  widgets_.push_back(w);
  // The widget is only appended here; UpdateSelf sorts later, so adding many widgets in a frame
  // costs one sort.
  sortNeeded_ = true;
  rebuild_ = true;
}

void WidgetPanel::RemoveWidget(Widget* w) {
  auto it = std::find(widgets_.begin(), widgets_.end(), w);
  if (it == widgets_.end()) return;
  widgets_.erase(it);
  // Its quads leave the batch: the draw calls are built again.
  rebuild_ = true;
  // Until the re-batch, firstWidget and HoldsOnly would otherwise still refer to the widget that
  // has left.
  for (auto& dc : drawCalls_)
    if (dc->first_ == w) dc->first_ = nullptr;
}

void WidgetPanel::UpdateSelf() {
  if (sortNeeded_) {
    sortNeeded_ = false;
    // Only a strictly greater depth is moved past, so widgets of equal depth keep their order and
    // the batches stay steady from one sort to the next.
    for (std::size_t i = 1; i < widgets_.size(); ++i) {
      Widget* w = widgets_[i];
      std::size_t j = i;
      while (j > 0 && widgets_[j - 1]->depth() > w->depth()) {
        widgets_[j] = widgets_[j - 1];
        --j;
      }
      widgets_[j] = w;
    }
    rebuild_ = true;
  }
  // The inverse of the panel's placement, worked out again only when the panel moved.
  const std::uint64_t version = transform()->worldVersion();
  const bool panelMoved = version != worldToPanelAt_;
  if (panelMoved) {
    worldToPanelAt_ = version;
    worldToPanel_ = transform()->worldToLocalMatrix();
  }
  // The flag is taken and cleared before the widgets are visited, so a clip change made during
  // this pass is kept for the next one.
  bool clipChanged = clipChanged_;
  clipChanged_ = false;
  // The regions of the panels above are tested in world space: a move of this panel alone,
  // which leaves its widgets where they were in its space, may bring them in or out.
  const bool recheck = clipChanged || (panelMoved && parentPanel());
  for (Widget* w : widgets_) {
    bool moved = w->UpdateGeometry(worldToPanel_, false);
    if (moved || recheck) {
      bool visible = IsVisibleInPanelSpace(w);
      if (visible != w->visibleByPanel_) {
        w->visibleByPanel_ = visible;
        rebuild_ = true;
      }
    }
    if (moved) rebuild_ = true;
  }
  // The regions of clipping panels above move with them and with this one.
  if (clipChanged || insideClipping()) UpdateClipInfo();
  if (rebuild_) {
    // Cleared before filling, so a rebuild requested while the draw calls are being filled isn't
    // lost.
    rebuild_ = false;
    FillAllDrawCalls();
  }
}

bool WidgetPanel::insideClipping() const {
  for (const WidgetPanel* p = parentPanel(); p; p = p->parentPanel())
    if (p->hasClipping()) return true;
  return false;
}

void WidgetPanel::UpdateClipInfo() {
  Vector4 ranges[WidgetDrawCall::kMaxClips];
  Vector2 soft[WidgetDrawCall::kMaxClips];
  int n = 0;
  Matrix4x4 worldToHere = transform()->worldToLocalMatrix();
  // Innermost first, stopping at kMaxClips entries, the size of the arrays here and in the draw
  // calls.
  for (const WidgetPanel* p = this; p && n < WidgetDrawCall::kMaxClips; p = p->parentPanel()) {
    if (!p->hasClipping()) continue;
    Vector4 r = p->finalClipRegion();
    soft[n] = p->clipSoftness_;
    if (p == this) {
      ranges[n++] = {r.x, r.y, r.z * 0.5f, r.w * 0.5f};
      continue;
    }
    // A region of a panel above, in this panel's space (where the draw calls' vertices are):
    // the box around its corners.
    Matrix4x4 toHere = worldToHere * p->transform()->localToWorldMatrix();
    Vector3 lo, hi;
    for (int corner = 0; corner < 4; ++corner) {
      // Bit 0 of the corner number picks the right side and bit 1 the top, so 0 is bottom left and
      // 3 is top right.
      Vector3 c = toHere.MultiplyPoint3x4(
          {r.x + (corner & 1 ? 0.5f : -0.5f) * r.z, r.y + (corner & 2 ? 0.5f : -0.5f) * r.w, 0});
      lo = corner == 0 ? c : Vector3::Min(lo, c);
      hi = corner == 0 ? c : Vector3::Max(hi, c);
    }
    // Back to centre and half size: a box from (-50, -20) to (150, 80) becomes {50, 30, 100, 50}.
    ranges[n++] = {(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, (hi.x - lo.x) * 0.5f,
                   (hi.y - lo.y) * 0.5f};
  }
  for (auto& dc : drawCalls_) {
    std::copy_n(ranges, n, dc->clipRange_);
    std::copy_n(soft, n, dc->clipSoft_);
    dc->clipCount_ = n;
  }
}

// Walks the widgets in depth order and starts a new draw call whenever the material or texture
// changes. Textures A, A, B, A give three draw calls, not two, because joining the last A to the
// first batch would draw it beneath B.
void WidgetPanel::FillAllDrawCalls() {
  ++buildCount_;
  std::size_t used = 0;
  WidgetDrawCall* current = nullptr;
  bool isolate = false;  // the previous widget needs a draw call of its own
  for (Widget* w : widgets_) {
    w->drawCall_ = nullptr;
    if (!w->isVisible() || !w->hasVertices()) continue;
    if (w->hideIfOffScreen && !w->visibleByPanel_) continue;
    Material* m = w->material();
    const Texture* t = w->mainTexture();
    bool own = static_cast<bool>(w->onRender);
    // A widget with an onRender callback gets a draw call to itself: own breaks off from the batch
    // before it, and isolate keeps the next widget from joining.
    if (!current || isolate || own || current->material_ != m || current->texture_ != t) {
      if (used == drawCalls_.size()) {
        if (!spare_.empty()) {
          drawCalls_.push_back(std::move(spare_.back()));
          spare_.pop_back();
        } else {
          drawCalls_.push_back(std::make_unique<WidgetDrawCall>(this));
        }
      }
      current = drawCalls_[used++].get();
      current->Reset(m, t);
    }
    isolate = own;
    current->Add(w);
    w->drawCall_ = current;
  }
  // Draw calls beyond those used are hidden, or they would go on showing old quads, and parked in
  // spare_ so that a later rebuild can take them back without creating new ones.
  while (drawCalls_.size() > used) {
    drawCalls_.back()->Hide();
    spare_.push_back(std::move(drawCalls_.back()));
    drawCalls_.pop_back();
  }
  // Done once the set of draw calls is final, since those just created or taken from spare_ need
  // the current clip regions too.
  UpdateClipInfo();
  for (auto& dc : drawCalls_) dc->UploadMesh();
}

void WidgetPanel::Awake() { parentRect_ = parentRect(); }

void WidgetPanel::OnEnable() {
  AnchoredRect::OnEnable();
  parentRect_ = parentRect();
  // The rect above may be another, and with it the alpha of every widget below.
  AlphaChanged();
  // Each enabling takes a fresh number, so a panel switched off and on again goes behind its
  // equals in the list. It must be set before SortList, which compares it.
  enableSeq_ = nextEnableSeq++;
  ++panelsEpoch_;
  Panels().push_back(this);
  SortList();
  rebuild_ = true;
  // Widgets below that found no panel yet, or a panel further up, move to this one.
  for (Widget* w : gameObject()->GetComponentsInChildren<Widget>())
    if (w->panel_ != this) w->FindPanel();
}

void WidgetPanel::OnDisable() {
  ++panelsEpoch_;
  auto& v = Panels();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  // The draw calls are parked but widgets_ is kept, so enabling the panel again can rebuild its
  // batches from the same widgets.
  for (auto& dc : drawCalls_) {
    dc->Hide();
    spare_.push_back(std::move(dc));
  }
  drawCalls_.clear();
  for (Widget* w : widgets_) w->drawCall_ = nullptr;
  AnchoredRect::OnDisable();
}

void WidgetPanel::OnDestroy() {
  ++panelsEpoch_;
  auto& v = Panels();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  // The widgets may outlive the panel, so their pointers to it and to its draw calls are cleared.
  for (Widget* w : widgets_) {
    w->panel_ = nullptr;
    w->drawCall_ = nullptr;
  }
  widgets_.clear();
  AnchoredRect::OnDestroy();
}

void WidgetPanel::LateUpdate() {
  auto& v = Panels();
  // Every listed panel may get this call, but only the one at the front acts, which keeps
  // UpdateAll to one run per frame while the order stands.
  if (!v.empty() && v.front() == this) UpdateAll();
}

void WidgetPanel::OnAnchor(float lft, float bottom, float rgt, float top) {
  if (!hasClipping()) return;
  // An anchored clipping panel anchors its clip region.
  Vector3 p = transform()->localPosition();
  // finalClipRegion adds clipOffset_ back, so it is taken out here along with the panel's
  // position. Edges 0 and 400 with the panel at 100 and an offset of 50 give 200 - 100 - 50 = 50.
  float cx = (lft + rgt) * 0.5f - p.x - clipOffset_.x;
  float cy = (bottom + top) * 0.5f - p.y - clipOffset_.y;
  // Each side is kept to at least 2 units, so anchors that meet or cross can't produce an empty or
  // negative region.
  SetBaseClipRegion({cx, cy, std::max(rgt - lft, 2.0f), std::max(top - bottom, 2.0f)});
}

void WidgetPanel::Reflect(Fields& f) {
  AnchoredRect::Reflect(f);
  // A visit may have written the alpha.
  AlphaChanged();
  f("alpha", alpha_)("depth", depth_)("sortingOrder", sortingOrder_)("clipping", clipping_);
  f("baseClipRegion", baseClipRegion_)("clipOffset", clipOffset_)("clipSoftness", clipSoftness_);
  f("startingRenderQueue", startingRenderQueue);
}

}  // namespace engine
