/*
 * Holds a widget's size, pivot, colour and depth and turns them into vertices in its panel's
 * space. The setters compare first, then mark the widget and its panel as changed; the real work
 * waits for UpdateGeometry, which refreshes the final alpha, refills the quads and transforms
 * them, in that order. Its result tells the caller whether vertices it has batched are stale.
 * Enabling finds the panel and forgets the cached alpha and matrix, so the next update starts
 * afresh; disabling and destroying leave the panel.
 */
#include "platform/ui/Widget.h"

#include <algorithm>
#include <cstring>

#include "platform/base/Mathf.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/WidgetPanel.h"
#include "platform/ui/WidgetTools.h"

namespace engine {

void Widget::SetColor(const Color& c) {
  if (color_ == c && color_.a == c.a) return;
  if (color_.a != c.a) AlphaChanged();
  color_ = c;
  MarkAsChanged();
}

void Widget::SetAlpha(float a) {
  if (color_.a == a) return;
  color_.a = a;
  AlphaChanged();
  MarkAsChanged();
}

// Multiplies alphas up the chain: 0.5 under a parent whose final alpha is 0.5 gives 0.25. The
// cached parent is used only while the object is active, since Awake and OnEnable are what refresh
// it; otherwise the parent is looked up again.
float Widget::finalAlpha() const {
  AnchoredRect* parent =
      gameObject() && gameObject()->activeInHierarchy() && parentRect_ ? parentRect_ : parentRect();
  return color_.a * (parent ? parent->finalAlpha() : 1.0f);
}

void Widget::SetPivot(WidgetPivot p) {
  if (pivot_ == p) return;
  pivot_ = p;
  MarkAsChanged();
  if (autoResizeBoxCollider) WidgetTools::UpdateWidgetCollider(gameObject());
}

Vector2 Widget::pivotOffset() const {
  int i = static_cast<int>(pivot_);
  if (i < 0 || i > 8) i = 4;
  int col = i % 3, row = i / 3;
  return {static_cast<float>(col) * 0.5f, 1.0f - static_cast<float>(row) * 0.5f};
}

void Widget::SetDepth(int d) {
  if (depth_ == d) return;
  depth_ = d;
  if (panel_) panel_->SortWidgets();
  MarkAsChanged();
}

void Widget::SetWidth(int w) { SetDimensions(w, height_); }
void Widget::SetHeight(int h) { SetDimensions(width_, h); }

void Widget::SetDimensions(int w, int h) {
  // Clamped before the comparison, so asking for 0 on a widget already at its minimum changes
  // nothing and notifies nobody.
  w = std::max(w, minWidth());
  h = std::max(h, minHeight());
  if (w == width_ && h == height_) return;
  width_ = w;
  height_ = h;
  MarkAsChanged();
  if (autoResizeBoxCollider) WidgetTools::UpdateWidgetCollider(gameObject());
  // Comes last, so an override sees both new sizes and the updated collider.
  OnDimensionsChanged();
}

void Widget::SetDrawRegion(const Vector4& r) {
  if (r == drawRegion_) return;
  drawRegion_ = r;
  MarkAsChanged();
}

// A 100 by 50 widget with a centred pivot spans -50..50 and -25..25; the region (0, 0, 0.5, 1)
// then gives (-50, -25, 0, 25). The lerp is unclamped, so fractions beyond 0..1 reach outside the
// rectangle.
Vector4 Widget::drawingDimensions() const {
  Vector2 po = pivotOffset();
  float w = static_cast<float>(width_), h = static_cast<float>(height_);
  float x0 = -po.x * w, y0 = -po.y * h;
  float x1 = x0 + w, y1 = y0 + h;
  return {Mathf::LerpUnclamped(x0, x1, drawRegion_.x), Mathf::LerpUnclamped(y0, y1, drawRegion_.y),
          Mathf::LerpUnclamped(x0, x1, drawRegion_.z), Mathf::LerpUnclamped(y0, y1, drawRegion_.w)};
}

// Order: bottom-left, top-left, top-right, bottom-right. The whole rectangle counts here, whatever
// the draw region.
std::array<Vector3, 4> Widget::localCorners() const {
  Vector2 po = pivotOffset();
  float x0 = -po.x * static_cast<float>(width_), y0 = -po.y * static_cast<float>(height_);
  float x1 = x0 + static_cast<float>(width_), y1 = y0 + static_cast<float>(height_);
  return {Vector3(x0, y0, 0), Vector3(x0, y1, 0), Vector3(x1, y1, 0), Vector3(x1, y0, 0)};
}

void Widget::MarkAsChanged() {
  changed_ = true;
  if (panel_) panel_->MarkChanged();
}

bool Widget::isVisible() const {
  if (alwaysVisiable) return true;
  // Tests the alpha of the last UpdateGeometry. OnEnable sets it to -1, so a fresh widget is not
  // visible by this test until its first update.
  return visibleByPanel_ && gameObject()->activeInHierarchy() && enabled() && lastAlpha_ > 0.001f;
}

void Widget::OnFill(std::vector<Vector3>&, std::vector<Vector2>&, std::vector<Color32>&) {}

// Works on the transform alone and leaves width and height as they are. Keeping the sign preserves
// mirroring: a scale of (-0.8, 1.2, 1) becomes (-1, 1, 1).
void Widget::MakePixelPerfect() {
  Transform* t = transform();
  Vector3 p = t->localPosition();
  p.x = Mathf::Round(p.x);
  p.y = Mathf::Round(p.y);
  p.z = Mathf::Round(p.z);
  t->SetLocalPosition(p);
  Vector3 s = t->localScale();
  t->SetLocalScale({Mathf::Sign(s.x), Mathf::Sign(s.y), 1});
}

Color32 Widget::drawingColor() const {
  Color c = color_;
  // A negative lastAlpha_ means none has been worked out since the widget was enabled.
  c.a = lastAlpha_ < 0 ? finalAlpha() : lastAlpha_;
  return c;
}

bool Widget::UpdateGeometry(const Matrix4x4& worldToPanel, bool forceTransform) {
  bool rebuild = false;
  // The final alpha only changes with an alpha somewhere (or a fresh enable).
  if (alphaSeen_ != alphaEpoch() || lastAlpha_ < 0) {
    // Alpha is settled before the fill because drawingColor takes lastAlpha_; a new value
    // therefore also forces a refill below.
    alphaSeen_ = alphaEpoch();
    float fa = finalAlpha();
    if (fa != lastAlpha_) {
      // Visibility by alpha changes which widgets are batched.
      if ((fa > 0.001f) != (lastAlpha_ > 0.001f)) rebuild = true;
      lastAlpha_ = fa;
      changed_ = true;
    }
  }
  bool refilled = false;
  if (changed_ || fillOutdated()) {
    // Cleared before the fill, so a MarkAsChanged made by OnFill or onPostFill survives to the
    // next update.
    changed_ = false;
    geometry_.Clear();
    OnFill(geometry_.verts, geometry_.uvs, geometry_.cols);
    if (onPostFill && geometry_.hasVertices())
      onPostFill(this, 0, geometry_.verts, geometry_.uvs, geometry_.cols);
    refilled = true;
    rebuild = true;
  }
  // Nothing between this widget and its panel moved: the geometry stands where it was in the
  // panel's space, wherever the panel went.
  const Transform* top = panel_ ? panel_->transform() : nullptr;
  // Starts at 1 because 0 is kept for "not under the panel". Local versions of 7, 12 and 9 on the
  // way up give 12; a widget on the panel's own object skips the loop and stays at 1.
  std::uint64_t placement = 1;
  const Transform* t = transform();
  for (; t && t != top; t = t->parent()) placement = std::max(placement, t->localVersion());
  if (!t) placement = 0;  // not under its panel: placed again every time
  if (!refilled && !forceTransform && hasMatrix_ && placement != 0 && placement == placedAt_ &&
      top == placedIn_)
    return rebuild;
  placedIn_ = top;
  placedAt_ = placement;
  // Even when the placement differs, the matrix may come out the same; the byte comparison then
  // spares the transform and the rebuild.
  Matrix4x4 m = worldToPanel * transform()->localToWorldMatrix();
  if (refilled || forceTransform || !hasMatrix_ ||
      std::memcmp(&m, &lastMatrix_, sizeof(Matrix4x4)) != 0) {
    lastMatrix_ = m;
    hasMatrix_ = true;
    geometry_.ApplyTransform(m);
    rebuild = true;
  }
  return rebuild;
}

int Widget::FullCompare(const Widget* a, const Widget* b) {
  // Compared rather than subtracted, so extreme depths cannot overflow.
  return a->depth_ < b->depth_ ? -1 : a->depth_ > b->depth_ ? 1 : 0;
}

std::string Widget::HierarchyPath(const GameObject* go) {
  if (!go) return "(null)";
  std::string path = go->name();
  for (Transform* t = go->transform()->parent(); t; t = t->parent())
    path = t->gameObject()->name() + "/" + path;
  return path;
}

void Widget::Awake() { parentRect_ = parentRect(); }

void Widget::OnEnable() {
  AnchoredRect::OnEnable();
  // Looked up again, as the hierarchy may have changed since Awake.
  parentRect_ = parentRect();
  changed_ = true;
  hasMatrix_ = false;
  lastAlpha_ = -1;
  FindPanel();
}

void Widget::OnDisable() {
  RemoveFromPanel();
  AnchoredRect::OnDisable();
}

void Widget::OnDestroy() {
  RemoveFromPanel();
  AnchoredRect::OnDestroy();
}

// The search starts at the widget's own object, so a panel there wins over those above. The old
// panel is left before the new one is joined, which keeps the widget out of two panels at once.
void Widget::FindPanel() {
  WidgetPanel* p = nullptr;
  for (Transform* t = transform(); t; t = t->parent())
    if ((p = t->gameObject()->GetComponent<WidgetPanel>())) break;
  if (!p) p = transform()->root()->gameObject()->AddComponent<WidgetPanel>();
  if (p == panel_) return;
  RemoveFromPanel();
  if (p) p->AddWidget(this);
}

// Clearing panel_ makes a second call harmless, as when OnDestroy follows OnDisable.
void Widget::RemoveFromPanel() {
  if (panel_) panel_->RemoveWidget(this);
  panel_ = nullptr;
  drawCall_ = nullptr;
}

// The position is that of the pivot: edges 10 and 110 with a centred pivot give width 100 and x =
// 60. An axis that is not anchored keeps its position and size.
void Widget::OnAnchor(float lft, float bottom, float rgt, float top) {
  int w = std::max(Mathf::RoundToInt(rgt - lft), minWidth());
  int h = std::max(Mathf::RoundToInt(top - bottom), minHeight());
  Vector2 po = pivotOffset();
  Transform* t = transform();
  Vector3 p = t->localPosition();
  if (isAnchoredHorizontally()) p.x = lft + po.x * static_cast<float>(w);
  if (isAnchoredVertically()) p.y = bottom + po.y * static_cast<float>(h);
  if (!(p == t->localPosition())) t->SetLocalPosition(p);
  SetDimensions(isAnchoredHorizontally() ? w : width_, isAnchoredVertically() ? h : height_);
}

void Widget::Reflect(Fields& f) {
  AnchoredRect::Reflect(f);
  // A visit may have written the colour.
  AlphaChanged();
  f("color", color_)("pivot", pivot_)("width", width_)("height", height_)("depth", depth_);
  f("drawRegion", drawRegion_)("autoResizeBoxCollider", autoResizeBoxCollider);
  f("hideIfOffScreen", hideIfOffScreen)("alwaysVisiable", alwaysVisiable);
}

}  // namespace engine
