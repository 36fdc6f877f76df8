/*
 * Shows a long list through a short run of cells. chatObjData holds the entries, mCurIndex and
 * mShowCount mark the run that is composed, and chatScrollObj keeps released cells by prefab path
 * for reuse. MoveRelative shifts the object and its clip window against each other, releases cells
 * that left one end and composes entries at the other. Drag and Scroll build up motion that
 * CoastStep spends in LateUpdate, while SpringStep in Update pulls an overrun back. Edges and
 * boxes are compared in the object's local space.
 */
#include "ui/list/UIChatScrollView.h"

#include <cmath>

#include "platform/base/Mathf.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Resources.h"
#include "platform/objects/Template.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/WidgetMath.h"
#include "platform/ui/WidgetPanel.h"
#include "ui/list/ChatScrollObj.h"

namespace varnos {

using engine::Mathf;
using engine::Vector3;

void UIChatScrollView::Reflect(engine::Fields& f) {
  Component::Reflect(f);
  f("movement", movement)("momentumAmount", momentumAmount)("horizontalPivot", horizontalPivot);
  f("verticalPivot", verticalPivot)("space", space)("scrollWheelFactor", scrollWheelFactor);
  f("dampenStrength", dampenStrength)("smoothDragStart", smoothDragStart)("offset", offset);
}

void UIChatScrollView::Awake() {
  mTrans = transform();
  mPanel = engine::Ref<engine::WidgetPanel>(gameObject()->GetComponent<engine::WidgetPanel>());
  if (engine::WidgetPanel* p = mPanel.get(); p && !p->hasClipping())
    p->SetClipping(engine::PanelClipping::SoftClip);
}

engine::WidgetPanel* UIChatScrollView::panel() const { return mPanel.get(); }

engine::Vector2 UIChatScrollView::size() const {
  engine::WidgetPanel* p = mPanel.get();
  return p ? p->GetViewSize() : engine::Vector2();
}

std::size_t UIChatScrollView::pooledCount(const std::string& prefabPath) const {
  auto it = chatScrollObj.find(prefabPath);
  return it == chatScrollObj.end() ? 0 : it->second.size();
}

// ---- geometry -------------------------------------------------------------------------------

void UIChatScrollView::GetViewport(Vector3& minBounds, Vector3& maxBounds) const {
  engine::WidgetPanel* p = mPanel.get();
  if (!p || !mTrans) {
    minBounds = maxBounds = Vector3();
    return;
  }
  // The panel is on this object: its corners are in this object's space already (lower-left
  // and upper-right), without the rounding a trip through world space adds.
  std::array<Vector3, 4> corners = p->localCorners();
  minBounds = corners[0];
  maxBounds = corners[2];
}

// A vertical list starts at the top and a horizontal one at the left: a view from (-100, -200) to
// (100, 200) leads at 200 or at -100.
float UIChatScrollView::Leading(const Vector3& min, const Vector3& max) const {
  return Vertical() ? max.y : min.x;
}

float UIChatScrollView::Far(const Vector3& min, const Vector3& max) const {
  return Vertical() ? min.y : max.x;
}

// The edge across the scroll direction that cells line up with, so a vertical list reads
// horizontalPivot and a horizontal one verticalPivot.
float UIChatScrollView::GetPivot(const Vector3& min, const Vector3& max) const {
  if (Vertical()) return horizontalPivot == HorizontalPivot::Left ? min.x : max.x;
  return verticalPivot == VerticalPivot::Up ? max.y : min.y;
}

float UIChatScrollView::GetViewLength(const Vector3& min, const Vector3& max) const {
  return Vertical() ? std::fabs(max.y - min.y) : std::fabs(max.x - min.x);
}

float UIChatScrollView::GetViewStartPos(const Vector3& min, const Vector3& max) const {
  return Leading(min, max) + offset;
}

float UIChatScrollView::Advance(const engine::Bounds& b) const {
  return (Vertical() ? b.size().y : b.size().x) + space;
}

// ---- composing ------------------------------------------------------------------------------

void UIChatScrollView::RefreshPostion(ChatObjData& entry, bool forward, float pivot, float position,
                                      engine::Bounds& out) {
  // Moves the cell and leaves the stored box alone, so it can run again without measuring. Going
  // forward the cell's leading edge meets position, going backward its far edge.
  ChatScrollObj* cell = entry.go.get();
  if (!cell || !entry.bounds) {
    out = engine::Bounds();
    return;
  }
  const engine::Bounds& b = *entry.bounds;
  Vector3 p = cell->transform()->localPosition();
  if (Vertical()) {
    p.x = pivot - (horizontalPivot == HorizontalPivot::Left ? b.min().x : b.max().x);
    // With a box from y -10 to 30 and position 200, going forward gives 170, which puts the top
    // edge at 200.
    p.y = position - (forward ? b.max().y : b.min().y);
  } else {
    p.x = position - (forward ? b.min().x : b.max().x);
    p.y = pivot - (verticalPivot == VerticalPivot::Up ? b.max().y : b.min().y);
  }
  cell->transform()->SetLocalPosition(p);
  out = entry.getBounds();
}

// Prefers the cell the entry already has, then a pooled one made from the same prefab path, then a
// new instance. Returns null when the path yields no usable cell.
ChatScrollObj* UIChatScrollView::TakeCell(const ChatObjData& entry) {
  if (ChatScrollObj* cell = entry.go.get()) return cell;
  auto it = chatScrollObj.find(entry.prefabPath);
  if (it != chatScrollObj.end()) {
    auto& pool = it->second;
    // Oldest first; cells destroyed by others are dropped on the way.
    while (!pool.empty()) {
      ChatScrollObj* cell = pool.front().get();
      pool.erase(pool.begin());
      if (cell) return cell;
    }
  }
  auto t = engine::Resources::Load<engine::Template>(entry.prefabPath);
  engine::GameObject* go = t ? t->Instantiate(mTrans) : nullptr;
  ChatScrollObj* cell = go ? go->GetComponent<ChatScrollObj>() : nullptr;
  if (!cell) {
    // The owner's data names no cell template: nothing is shown for the entry.
    if (go) engine::Object::Destroy(go);
    return nullptr;
  }
  if (createScrollobj) createScrollobj(cell);
  return cell;
}

bool UIChatScrollView::CreateScrollObj(const Vector3&, const Vector3&, int index, float pivot,
                                       float curPostionXY, bool forward, engine::Bounds& out) {
  out = engine::Bounds();
  if (index < 0 || index >= static_cast<int>(chatObjData.size())) return false;
  ChatObjData& entry = chatObjData[static_cast<std::size_t>(index)];
  ChatScrollObj* cell = TakeCell(entry);
  if (!cell) return false;
  engine::Transform* t = cell->transform();
  if (t->parent() != mTrans) t->SetParent(mTrans, false);
  t->SetLocalScale(Vector3::one());
  t->SetLocalPosition(Vector3::zero());
  entry.go = engine::Ref<ChatScrollObj>(cell);
  cell->SetData(entry.obj, index);
  // Has to follow SetData, because the cell lays out its content in OnChange and the size depends
  // on the item.
  entry.bounds = cell->GetBounds();
  RefreshPostion(entry, forward, pivot, curPostionXY, out);
  return true;
}

// Lowers mShowCount itself but leaves mCurIndex, so a caller that releases from the front must
// raise mCurIndex as well. An entry without a cell is skipped.
void UIChatScrollView::RecycleObj(int index) {
  if (index < 0 || index >= static_cast<int>(chatObjData.size())) return;
  ChatObjData& entry = chatObjData[static_cast<std::size_t>(index)];
  ChatScrollObj* cell = entry.go.get();
  if (!cell) return;
  --mShowCount;
  auto& pool = chatScrollObj[entry.prefabPath];
  // The pooled cell stays a child of the view and is set at kParked instead of being deactivated.
  cell->transform()->SetLocalPosition({kParked, kParked, 0});
  cell->Reset();
  entry.go.reset();
  pool.emplace_back(cell);
}

void UIChatScrollView::RecycleObj() {
  int count = mShowCount;
  for (int i = 0; i < count; ++i) RecycleObj(mCurIndex + i);
  mShowCount = 0;
}

void UIChatScrollView::ForwardAddScrollObj(const Vector3& minBounds, const Vector3& maxBounds,
                                           int index, float pivot, std::int32_t& /*counter*/,
                                           std::optional<float> lastPostionXY) {
  float pos = lastPostionXY ? *lastPostionXY : Leading(minBounds, maxBounds);
  // Rounding keeps a tiny remainder from composing one more entry: far -200 against a position of
  // -199.6 stops the vertical loop.
  float far = Mathf::Round(Far(minBounds, maxBounds));
  int count = static_cast<int>(chatObjData.size());
  // With the view from 200 to -200, cells 150 high and space 10, the position goes 200, 40, -120,
  // -280, so three entries are composed. A failed entry raises the index but not mShowCount.
  while (Vertical() ? far < Mathf::Round(pos) : far > Mathf::Round(pos)) {
    if (index >= count) break;
    engine::Bounds b;
    if (CreateScrollObj(minBounds, maxBounds, index, pivot, pos, true, b)) ++mShowCount;
    pos += Vertical() ? -Advance(b) : Advance(b);
    ++index;
  }
}

void UIChatScrollView::BackwardsAddScrollObj(const Vector3& minBounds, const Vector3& maxBounds,
                                             int index, float pivot, std::int32_t& /*counter*/,
                                             std::int32_t& curIndexOut,
                                             std::optional<float> lastPostionXY) {
  float pos = lastPostionXY ? *lastPostionXY : Far(minBounds, maxBounds);
  float lead = Leading(minBounds, maxBounds);
  while (Vertical() ? lead > pos : lead < pos) {
    if (index < 0) break;
    // Moves the start of the run along with each entry tried, so the caller's index ends on the
    // lowest one reached.
    curIndexOut = index;
    engine::Bounds b;
    if (CreateScrollObj(minBounds, maxBounds, index, pivot, pos, false, b)) ++mShowCount;
    pos += Vertical() ? Advance(b) : -Advance(b);
    --index;
  }
}

// ---- moving ---------------------------------------------------------------------------------

bool UIChatScrollView::LegalMove(const Vector3& relative) const {
  // Refuses a step as long as the view or longer, which could carry the whole composed run out of
  // sight. A view of 400 accepts 399 but not 400.
  engine::Vector2 view = size();
  float length = Vertical() ? view.y : view.x;
  float move = Vertical() ? relative.y : relative.x;
  return std::fabs(Mathf::Round(length)) > std::fabs(Mathf::Round(move));
}

void UIChatScrollView::MoveAbsolute(const Vector3& absolute) {
  if (!mTrans) return;
  Vector3 relative = mTrans->InverseTransformPoint(absolute) - mTrans->InverseTransformPoint({});
  MoveRelative(relative);
}

void UIChatScrollView::MoveRelative(const Vector3& relative) {
  if (!mTrans || chatObjData.empty() || !LegalMove(relative)) return;
  mTrans->SetLocalPosition(mTrans->localPosition() + relative);
  // The opposite shift keeps the window fixed on screen while the content moves. In local space
  // the view then covers other entries, so GetViewport has to be read after this.
  if (engine::WidgetPanel* p = mPanel.get())
    p->SetClipOffset(p->clipOffset() - engine::Vector2(relative.x, relative.y));
  if (mShowCount <= 0) {
    // Nothing composed to start from: the entries stay where they were.
    ToEndNotif();
    return;
  }
  Vector3 min, max;
  GetViewport(min, max);
  float pivot = GetPivot(min, max);
  // One past the last composed entry, taken before releases change mShowCount. Releasing a cell at
  // the front raises mCurIndex by one and lowers the count by one, so e still holds for the fill
  // below.
  int e = mCurIndex + mShowCount;
  auto box = [this](int i) { return chatObjData[static_cast<std::size_t>(i)].getBounds(); };
  if (Vertical()) {
    if (relative.y > 0) {
      // Stops before the last entry even if it has left the view, since its box is where the next
      // fill starts.
      for (int j = mCurIndex; j < e - 1; ++j) {
        engine::Bounds b = box(j);
        float g = mCurIndex != 0 ? space : 0;
        // An entry goes once its lower edge is above the view: with the top at 170, one from 180
        // to 200 is released and one from 150 to 180 ends the loop.
        if (b.min().y > max.y && b.max().y + g > max.y) {
          RecycleObj(j);
          ++mCurIndex;
        } else if (b.min().y <= max.y && b.max().y + g >= max.y) {
          break;
        }
      }
      ForwardAddScrollObj(min, max, e, pivot, mShowCount, box(e - 1).min().y - space);
    } else {
      // Releasing from the back lowers mShowCount alone; the first entry is kept as the anchor for
      // filling backward.
      for (int i = e - 1; i > mCurIndex; --i) {
        engine::Bounds b = box(i);
        if (b.min().y < min.y && b.max().y < min.y) RecycleObj(i);
      }
      BackwardsAddScrollObj(min, max, mCurIndex - 1, pivot, mShowCount, mCurIndex,
                            box(mCurIndex).max().y + space);
    }
  } else if (relative.x < 0) {
    for (int i = mCurIndex; i < e - 1; ++i) {
      if (box(i).max().x > min.x) break;
      RecycleObj(i);
      ++mCurIndex;
    }
    ForwardAddScrollObj(min, max, e, pivot, mShowCount, box(e - 1).max().x + space);
  } else if (relative.x > 0) {
    for (int i = e - 1; i > mCurIndex; --i) {
      if (box(i).min().x < max.x) break;
      RecycleObj(i);
    }
    BackwardsAddScrollObj(min, max, mCurIndex - 1, pivot, mShowCount, mCurIndex,
                          box(mCurIndex).min().x - space);
  }
  ToEndNotif();
}

bool UIChatScrollView::CalculateShouldMove() const {
  int count = static_cast<int>(chatObjData.size());
  if (count == 0) return false;
  // Entries outside the composed run mean there is more to scroll to; otherwise the outer edges
  // decide. Rounded, a bottom at -200.3 in a view ending at -200 does not count as overflow.
  if (mCurIndex != 0 || mShowCount != count) return true;
  Vector3 min, max;
  GetViewport(min, max);
  engine::Bounds first = chatObjData.front().getBounds();
  engine::Bounds last = chatObjData.back().getBounds();
  if (Vertical())
    return Mathf::Round(first.max().y) > Mathf::Round(max.y) ||
           Mathf::Round(last.min().y) < Mathf::Round(min.y);
  return Mathf::Round(first.min().x) < Mathf::Round(min.x) ||
         Mathf::Round(last.max().x) > Mathf::Round(max.x);
}

void UIChatScrollView::SetIsToEnd(bool toEnd) {
  if (toEnd == mIsToEnd) return;
  mIsToEnd = toEnd;
  if (toEndNotif) toEndNotif(toEnd);
}

void UIChatScrollView::ToEndNotif() {
  int count = static_cast<int>(chatObjData.size());
  // End means the last entry is composed, not that it is fully visible: index 6 with 4 shown out
  // of 10 qualifies. Lists of fewer than two entries count as at the end.
  SetIsToEnd(count < 2 || mCurIndex + mShowCount == count);
}

// ---- adding ---------------------------------------------------------------------------------

void UIChatScrollView::StopMotion() {
  startSprint = false;
  mMomentum = Vector3();
}

void UIChatScrollView::Append(const void* item, const PrefabPath& prefabPath) {
  ChatObjData entry;
  entry.obj = item;
  entry.prefabPath = prefabPath ? prefabPath(item) : std::string();
  chatObjData.push_back(std::move(entry));
}

void UIChatScrollView::AddObj(const void* item, const PrefabPath& prefabPath) {
  Append(item, prefabPath);
  StopMotion();
  int count = static_cast<int>(chatObjData.size());
  Vector3 min, max;
  GetViewport(min, max);
  if (count == 1) {
    mCurIndex = mShowCount = 0;
    ForwardAddScrollObj(min, max, 0, GetPivot(min, max), mShowCount, std::nullopt);
    mCanMove = CalculateShouldMove();
  } else if (count == mCurIndex + mShowCount + 1) {
    // The new entry directly follows the composed run, as when entries 2 to 4 are shown and the
    // sixth arrives (6 = 2 + 3 + 1). If the run already passes the far edge, the fill adds nothing
    // and the entry stays data until scrolling reaches it.
    std::optional<float> start;
    if (mShowCount > 0) {
      engine::Bounds last =
          chatObjData[static_cast<std::size_t>(mCurIndex + mShowCount - 1)].getBounds();
      start = Vertical() ? last.min().y - space : last.max().x + space;
    }
    ForwardAddScrollObj(min, max, mCurIndex + mShowCount, GetPivot(min, max), mShowCount, start);
    mCanMove = CalculateShouldMove();
  }
  ToEndNotif();
}

void UIChatScrollView::AddObjList(const std::vector<const void*>& items,
                                  const PrefabPath& prefabPath) {
  for (const void* item : items) AddObj(item, prefabPath);
}

void UIChatScrollView::AddToEnd(const void* item, const PrefabPath& prefabPath) {
  mCanMove = CalculateShouldMove();
  // A list that still fits grows in place, and MoveToEnd then pulls in any part of the new entry
  // that lies past the view's end.
  if (!mCanMove && mCurIndex == 0) {
    AddObj(item, prefabPath);
    MoveToEnd(false);
    return;
  }
  Append(item, prefabPath);
  StopMotion();
  ToLow();
}

void UIChatScrollView::AddToEnds(const std::vector<const void*>& items,
                                 const PrefabPath& prefabPath) {
  StopMotion();
  std::size_t next = 0;
  if (mCurIndex == 0) {
    // Adds singly until the list overflows the view. What is left is appended as data and ToLow
    // composes just the end, so a large batch does not build a cell for each item.
    while (next < items.size()) {
      AddObj(items[next++], prefabPath);
      mCanMove = CalculateShouldMove();
      if (mCanMove) break;
    }
    if (next == items.size()) return;
  }
  for (; next < items.size(); ++next) Append(items[next], prefabPath);
  ToLow();
  ToEndNotif();
}

void UIChatScrollView::Clear() {
  // Has to come before the clear: releasing a cell reads the entry's reference and its prefab
  // path.
  RecycleObj();
  chatObjData.clear();
  mCurIndex = mShowCount = 0;
  mCanMove = false;
  StopMotion();
}

// ---- jumping and resizing -------------------------------------------------------------------

void UIChatScrollView::ToTop() {
  // The object and its clip offset are not moved; the entries are laid out anew from the leading
  // edge of the current window.
  RecycleObj();
  mCurIndex = mShowCount = 0;
  Vector3 min, max;
  GetViewport(min, max);
  ForwardAddScrollObj(min, max, 0, GetPivot(min, max), mShowCount, std::nullopt);
  ToEndNotif();
}

void UIChatScrollView::ToLow() {
  // A list that is fully shown is left alone; rebuilding it from the far edge would push short
  // content to the end of the view.
  if (CalculateShouldMove()) {
    RecycleObj();
    mCurIndex = mShowCount = 0;
    Vector3 min, max;
    GetViewport(min, max);
    BackwardsAddScrollObj(min, max, static_cast<int>(chatObjData.size()) - 1, GetPivot(min, max),
                          mShowCount, mCurIndex, std::nullopt);
  }
  ToEndNotif();
}

void UIChatScrollView::MoveToEnd(bool inside) {
  if (mShowCount <= 0) return;
  Vector3 min, max;
  GetViewport(min, max);
  engine::Bounds last =
      chatObjData[static_cast<std::size_t>(mCurIndex + mShowCount - 1)].getBounds();
  if (Vertical()) {
    // A negative d is a gap below the last entry, a positive one an overhang. With the bottom at
    // -200, a last edge at -150 gives -50 and moves down if inside is set; -260 gives 60 and moves
    // up if it is not.
    float d = min.y - last.min().y;
    if ((inside && d < 0) || (!inside && d > 0)) MoveRelative({0, d, 0});
  } else {
    float d = max.x - last.max().x;
    if ((inside && d > 0) || (!inside && d < 0)) MoveRelative({d, 0, 0});
  }
}

void UIChatScrollView::MoveToStart(bool inside) {
  if (mCurIndex != 0 || mShowCount <= 0) return;
  Vector3 min, max;
  GetViewport(min, max);
  engine::Bounds first = chatObjData.front().getBounds();
  if (Vertical()) {
    float d = max.y - first.max().y;
    if ((inside && d > 0) || (!inside && d < 0)) MoveRelative({0, d, 0});
  } else {
    float d = min.x - first.min().x;
    if ((inside && d < 0) || (!inside && d > 0)) MoveRelative({d, 0, 0});
  }
}

void UIChatScrollView::SetViewHeight(float height) {
  engine::WidgetPanel* p = mPanel.get();
  if (!p) return;
  float h0 = p->GetViewSize().y;
  engine::Vector4 r = p->baseClipRegion();
  p->SetBaseClipRegion({r.x, r.y, r.z, height});
  // The region is resized about its middle, so half the change follows the top edge: from 400 to
  // 300 the top drops by 50 and the content with it.
  MoveRelative({0, (height - h0) * 0.5f, 0});
  int count = static_cast<int>(chatObjData.size());
  // Closes a gap at the end first and then one at the start, so the start wins if the content
  // cannot fill the view.
  if (count > 0 && mCurIndex + mShowCount == count) {
    MoveToEnd(true);
    if (mCurIndex == 0) MoveToStart(true);
  }
  mCanMove = CalculateShouldMove();
}

void UIChatScrollView::SetViewWidth(float width) {
  engine::WidgetPanel* p = mPanel.get();
  if (!p) return;
  engine::Vector4 r = p->baseClipRegion();
  p->SetBaseClipRegion({r.x, r.y, width, r.w});
  ForwardComposing(mCurIndex, mShowCount);
}

void UIChatScrollView::ForwardComposing(int index, std::int32_t& counter) {
  int count = static_cast<int>(chatObjData.size());
  // Entry index stays where it is and serves as the anchor for those after it, so it must be
  // composed.
  if (count == 0 || index < mCurIndex || index >= mCurIndex + mShowCount) return;
  Vector3 min, max;
  GetViewport(min, max);
  engine::Bounds from = chatObjData[static_cast<std::size_t>(index)].getBounds();
  float pos = Vertical() ? from.min().y - space : from.max().x + space;
  float pivot = GetPivot(min, max);
  // Counts the composed entries after index: a run of 5 from index 4, anchored at 4, leaves 4.
  // These are moved using their stored boxes, and new cells are made after they run out.
  int r = mCurIndex + mShowCount - (index + 1);
  float far = Mathf::Round(Far(min, max));
  int i = index + 1;
  for (; Vertical() ? far < Mathf::Round(pos) : far > Mathf::Round(pos); ++i) {
    if (i >= count) {
      MoveToEnd(true);
      if (mCurIndex == 0) {
        MoveToStart(true);
        mCanMove = CalculateShouldMove();
      }
      break;
    }
    engine::Bounds b;
    if (r >= 1) {
      RefreshPostion(chatObjData[static_cast<std::size_t>(i)], true, pivot, pos, b);
      --r;
    } else if (CreateScrollObj(min, max, i, pivot, pos, true, b)) {
      ++counter;
    }
    pos += Vertical() ? -Advance(b) : Advance(b);
  }
  // Composed entries the shorter view no longer reaches.
  for (int k = 0; k < r; ++k) RecycleObj(i + k);
}

// ---- input and motion -----------------------------------------------------------------------

Vector3 UIChatScrollView::CalculateConstrainOffset() const {
  // The step that would bring an overrun back, or zero. With the view's top at 200 and the first
  // entry's at 170 it returns 30 upward; the leading gap is checked before the far one.
  int count = static_cast<int>(chatObjData.size());
  if (mShowCount <= 0) return {};
  Vector3 min, max;
  GetViewport(min, max);
  bool lastComposed = mCurIndex + mShowCount == count;
  if (Vertical()) {
    if (mCurIndex == 0) {
      float d = std::max(0.0f, max.y - chatObjData.front().getBounds().max().y);
      if (d > 0) return {0, d, 0};
    }
    if (lastComposed) return {0, std::min(0.0f, min.y - chatObjData.back().getBounds().min().y), 0};
    return {};
  }
  if (mCurIndex == 0) {
    float d = std::min(0.0f, min.x - chatObjData.front().getBounds().min().x);
    if (d < 0) return {d, 0, 0};
  }
  if (lastComposed) return {std::max(0.0f, max.x - chatObjData.back().getBounds().max().x), 0, 0};
  return {};
}

void UIChatScrollView::Press(bool pressed) {
  if (engine::PointerInput::currentScheme() == engine::ControlScheme::Controller) return;
  if (smoothDragStart && pressed) {
    mDragStarted = false;
    mDragStartOffset = engine::Vector2();
  }
  if (!isActiveAndEnabled()) return;
  if (!pressed && mDragID == engine::PointerInput::currentTouchID()) mDragID = kNoDrag;
  // Decided afresh at press and release from mCanMove, so a list that fits ignores the pointer.
  mShouldMove = mCanMove;
  if (!mShouldMove) return;
  mPressed = pressed;
  if (pressed) {
    startSprint = false;
    mSpring = mTragetSpring = Vector3();
    mLastPos = engine::PointerInput::lastWorldPosition();
    // A plane through the pressed point, facing along the view's local z; Drag meets it with
    // screen rays to turn pointer motion into world motion.
    mPlane = engine::Plane(mTrans->rotation() * Vector3(0, 0, -1), mLastPos);
    if (engine::WidgetPanel* p = mPanel.get()) {
      engine::Vector2 co = p->clipOffset();
      p->SetClipOffset({Mathf::Round(co.x), Mathf::Round(co.y)});
    }
    Vector3 v = mTrans->localPosition();
    mTrans->SetLocalPosition({Mathf::Round(v.x), Mathf::Round(v.y), v.z});
    if (!smoothDragStart) {
      mDragStarted = true;
      mDragStartOffset = engine::Vector2();
    }
    return;
  }
  mSpring = Vector3();
  mTragetSpring = CalculateConstrainOffset();
  if (mTragetSpring.sqrMagnitude() >= 0.01f) startSprint = true;
}

void UIChatScrollView::Drag() {
  if (engine::PointerInput::currentScheme() == engine::ControlScheme::Controller) return;
  if (!isActiveAndEnabled() || !mShouldMove) return;
  engine::PointerTouch* touch = engine::PointerInput::currentTouch();
  if (!touch) return;
  if (mDragID == kNoDrag) mDragID = touch->id;
  touch->clickNotification = engine::ClickNotification::BasedOnDelta;
  engine::Vector2 at = touch->pos;
  if (smoothDragStart) {
    if (!mDragStarted) {
      mDragStarted = true;
      // The travel made before the drag was recognised is taken off later positions. If it was 12
      // upward, the content starts from the press point and does not jump by 12.
      mDragStartOffset = touch->totalDelta;
    }
    at -= mDragStartOffset;
  }
  engine::Camera* cam = engine::EventCamera::mainCamera();
  if (!cam) return;
  engine::Ray ray = cam->ScreenPointToRay(Vector3(at.x, at.y, 0));
  float dist = 0;
  if (!mPlane.Raycast(ray, dist)) return;
  Vector3 hit = ray.GetPoint(dist);
  Vector3 step = hit - mLastPos;
  mLastPos = hit;
  if (step.x != 0 || step.y != 0 || step.z != 0) {
    // The cross axis is removed in local space and the step turned back to world space, so a
    // rotated view still moves along its own direction.
    step = mTrans->InverseTransformDirection(step);
    if (Vertical()) {
      step.x = step.z = 0;
    } else {
      step.y = step.z = 0;
    }
    step = mTrans->TransformDirection(step);
  }
  mMomentum = Vector3::Lerp(mMomentum, mMomentum + step * (momentumAmount * 0.01f), 0.67f);
  if (CalculateConstrainOffset().magnitude() > 1) {
    // Past an end the content follows at half speed.
    MoveAbsolute(step * 0.5f);
    mMomentum *= 0.5f;
  } else {
    MoveAbsolute(step);
  }
}

void UIChatScrollView::Scroll(float delta) {
  if (!isActiveAndEnabled() || scrollWheelFactor == 0) return;
  // A delta of the other sign drops what is stored from the earlier direction, so the two do not
  // cancel out.
  if ((mScroll < 0) != (delta < 0)) mScroll = 0;
  mScroll += delta * scrollWheelFactor;
}

void UIChatScrollView::Update() { SpringStep(engine::Time::unscaledDeltaTime()); }

void UIChatScrollView::LateUpdate() { CoastStep(engine::Time::unscaledDeltaTime()); }

void UIChatScrollView::SpringStep(float dt) {
  if (!startSprint) return;
  Vector3 next = engine::WidgetMath::SpringLerp(mSpring, mTragetSpring, 10, dt);
  // mSpring is the distance already covered toward mTragetSpring, so the move is the difference:
  // going from 12 to 19 of 30 moves 7.
  Vector3 d = next - mSpring;
  mSpring = next;
  MoveRelative(d);
  if (d.sqrMagnitude() <= 0.0001f) startSprint = false;
}

void UIChatScrollView::CoastStep(float dt) {
  if (!mShouldMove) return;
  if (mPressed) {
    mScroll = 0;
    // Momentum fades while the pointer is down, so holding still before release leaves less to
    // coast on.
    engine::WidgetMath::SpringDampen(mMomentum, 9, dt);
    return;
  }
  if (mMomentum.magnitude() > 0.0001f || mScroll != 0) {
    Vector3 wheel = Vertical() ? Vector3(0, mScroll * 0.05f, 0) : Vector3(mScroll * 0.05f, 0, 0);
    mMomentum -= mTrans->TransformDirection(wheel);
    mScroll = engine::WidgetMath::SpringLerp(mScroll, 0, 20, dt);
    Vector3 step = engine::WidgetMath::SpringDampen(mMomentum, dampenStrength, dt);
    MoveAbsolute(step);
    // The target is measured from the position just reached, so the covered distance restarts at
    // zero. If the overrun is gone, the next SpringStep has no step to make and stops.
    mSpring = Vector3();
    mTragetSpring = CalculateConstrainOffset();
    if (mTragetSpring.sqrMagnitude() >= 0.01f) startSprint = true;
    return;
  }
  mScroll = 0;
  mMomentum = Vector3();
  // Stays set while the spring runs, so CoastStep goes idle after both motions have ended and
  // waits for the next press.
  if (!startSprint) mShouldMove = false;
}

}  // namespace varnos
