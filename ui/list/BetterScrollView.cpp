/*
 * Builds the cell pool over several frames, binds cells to the data around the first visible line,
 * and moves the content by drag, wheel, spring and scroll bar. Awake starts the build through
 * ReSetCells, and FrameStep runs UpdateInst until the pool is complete. After that FrameStep
 * watches the object's local position, and UpdateCell turns its distance from BeginPosition into a
 * first line and rebinds the cells. Motion goes through MoveRelative or SetDragAmount, which keep
 * the position and the panel's clip offset in step. Until the build ends, adds only store items,
 * and MoveTo and ToEnd only record a request that UpdateInst replays.
 */
#include "ui/list/BetterScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/Mathf.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/SpringMover.h"
#include "platform/ui/WidgetMath.h"
#include "platform/ui/WidgetPanel.h"
#include "ui/list/UICenterBetterOnChild.h"

namespace varnos {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace {

// Local coordinate on all three axes for cells with nothing to show. Parked cells stay active, so
// binding them again needs no activation.
constexpr float kParked = 10000;

// Whole lines from an offset; huge or broken values stay in int range.
std::int32_t LineOf(float offset, float pitch) {
  float v = std::floor(offset / pitch);
  if (!(v >= 0)) return 0;
  if (v > static_cast<float>(std::numeric_limits<std::int32_t>::max() / 2))
    return std::numeric_limits<std::int32_t>::max() / 2;
  return static_cast<std::int32_t>(v);
}

// Rounds up to a count between 0 and 1000000. The cap leaves room for the caller's + 1, and NaN or
// a negative value becomes 0.
std::int32_t CeilToInt(float v) {
  float c = std::ceil(v);
  if (!(c >= 0)) return 0;
  if (c > 1e6f) return 1000000;
  return static_cast<std::int32_t>(c);
}

}  // namespace

// Defined here because the header only forward-declares the scroll bar, panel and centring types
// that the members refer to.
BetterScrollView::~BetterScrollView() = default;

// Divisor for finding the first line: a zero or negative size counts as 1, so the division stays
// defined. Cell positions still use the raw CellWidth and CellHeight.
float BetterScrollView::CellW() const { return CellWidth > 0 ? CellWidth : 1; }
float BetterScrollView::CellH() const { return CellHeight > 0 ? CellHeight : 1; }

engine::WidgetPanel* BetterScrollView::panel() const { return mPanel.get(); }

// Only UpdateInst reads this limit, so a change made during a build alters where the build stops,
// while a change made later leaves the existing pool as it is. ReSetCells overwrites it.
void BetterScrollView::SetMaxCellCount(std::int32_t count) {
  if (count == mMaxCellCount) return;
  mMaxCellCount = std::clamp(count, 0, MAX_CELL_COUNT);
}

void BetterScrollView::Awake() {
  mTrans = transform();
  mPanel = engine::Ref<engine::WidgetPanel>(GetComponent<engine::WidgetPanel>());
  if (engine::WidgetPanel* p = mPanel.get(); p && p->clipping() == engine::PanelClipping::None)
    p->SetClipping(engine::PanelClipping::SoftClip);
  // A non-zero scale overrides movement, unless movement is Custom. The default scale is (1, 0,
  // 0), so a view meant to be Vertical needs its scale zeroed beforehand, or it turns Horizontal
  // here. Only exact ones and zeros map to the plain modes: (0.5, 0) becomes Custom with those
  // factors.
  if (movement != Movement::Custom && scale.sqrMagnitude() > 0.001f) {
    if (scale.x == 1 && scale.y == 0) {
      movement = Movement::Horizontal;
    } else if (scale.x == 0 && scale.y == 1) {
      movement = Movement::Vertical;
    } else if (scale.x == 1 && scale.y == 1) {
      movement = Movement::Unrestricted;
    } else {
      movement = Movement::Custom;
      customMovement = {scale.x, scale.y};
    }
    // Zeroed so that the converted value cannot override movement a second time.
    scale = Vector3();
  }
  ReSetCells();
}

// Drops the data list along with the pool, so items have to be added after this call. It does
// nothing while a build is already running or while the template or panel is absent; in those
// cases the data is kept.
void BetterScrollView::ReSetCells() {
  if (mbReSetIng || !TargetCell || !mPanel) return;
  mDataList.clear();
  for (const engine::Ref<BetterScrollObject>& cell : mScrollRefs)
    if (BetterScrollObject* c = cell.get()) engine::Object::Destroy(c->gameObject());
  mScrollBase.clear();
  mScrollRefs.clear();
  Vector2 size = mPanel->GetViewSize();
  std::int32_t perLine = std::max(MaxPerNum, 1);
  // The extra line covers scrolling between two lines, when one is cut off at each end. A view 500
  // wide with cells of 200 needs 3 lines at rest and gets 4.
  std::int32_t across = CeilToInt(size.x / std::max(1.0f, CellWidth)) + 1;
  std::int32_t down = CeilToInt(size.y / std::max(1.0f, CellHeight)) + 1;
  // Counted in 64 bits because a large MaxPerNum times the line count can exceed 32 bits before
  // the limit is applied.
  std::int64_t count = 0;
  switch (movement) {
    case Movement::Vertical:
      count = std::int64_t{perLine} * down;
      break;
    case Movement::Horizontal:
      count = std::int64_t{perLine} * across;
      break;
    default:
      count = std::int64_t{down} * across;
      break;
  }
  SetMaxCellCount(static_cast<std::int32_t>(std::min<std::int64_t>(count, MAX_CELL_COUNT)));
  mbReSetIng = true;
  // Forgets a jump requested for the previous contents; a MoveTo or ToEnd called from now on is
  // recorded for the new pool.
  mSaveReData = SaveRefreshData();
  TargetCell->gameObject()->SetActive(false);
}

void BetterScrollView::Update() { FrameStep(); }

// While building, a frame only adds cells. Afterwards a frame costs one position comparison unless
// something moved the object, whether that was a drag, the spring or a jump.
void BetterScrollView::FrameStep() {
  if (mbReSetIng) {
    UpdateInst();
    return;
  }
  Vector3 pos = mTrans->localPosition();
  if (pos != mLastLocalPos) {
    UpdateCell();
    mLastLocalPos = pos;
  }
}

// Makes at most preInstNum copies per call, and lays the pool out on a later call once the count
// is reached. A pool of 50 takes batches of 20, 20 and 10, then a fourth call to finish.
void BetterScrollView::UpdateInst() {
  BetterScrollObject* source = TargetCell.get();
  if (!source) {
    // The template went away during the build: keep what was made.
    mMaxCellCount = static_cast<std::int32_t>(mScrollBase.size());
  }
  if (static_cast<std::int32_t>(mScrollBase.size()) < mMaxCellCount) {
    std::int32_t n = std::min<std::int32_t>(
        preInstNum, mMaxCellCount - static_cast<std::int32_t>(mScrollBase.size()));
    for (std::int32_t i = 0; i < n; ++i) {
      // Made under the view at once, so that a view destroyed mid-build takes its copies along.
      BetterScrollObject* copy = engine::GameObject::Instantiate(source, mTrans);
      // A failed copy ends this batch only; the next frame tries again, because the pool is still
      // short.
      if (!copy) break;
      copy->gameObject()->SetActive(false);
      mScrollBase.push_back(copy);
      // Both vectors are filled together and share indices. The Ref lets later code notice a cell
      // that was destroyed, which the raw pointer cannot.
      mScrollRefs.emplace_back(copy);
    }
    return;
  }
  for (BetterScrollObject* cell : mScrollBase) {
    engine::Transform* t = cell->transform();
    if (t->parent() != mTrans) t->SetParent(mTrans, false);
    t->SetLocalPosition({kParked, kParked, kParked});
    t->SetLocalRotation(engine::Quaternion::identity());
    t->SetLocalScale(Vector3::one());
    // Activation is what triggers the cell's OnInit, so a cell is already parented, parked and
    // scaled by then.
    cell->gameObject()->SetActive(true);
  }
  mLastX = mLastY = -1;
  // Cleared before the steps below, because MoveTo and ToEnd would otherwise just record their
  // request again. The row and column counts come next, since ResetPosition places the content by
  // bounds derived from them.
  mbReSetIng = false;
  UpdateRowCol();
  ResetPosition();
  UpdateScrollbars(true);
  // A second build would otherwise subscribe to the same bars twice. Subscribing after the first
  // UpdateScrollbars also keeps that initial setting of the bars from calling back.
  UnsubscribeBars();
  if (engine::ScrollBar* h = horizontalScrollBar.get()) {
    mSubscribedH = horizontalScrollBar;
    mTokenH = h->changed.Add([this] { OnHorizontalBar(); });
  }
  if (engine::ScrollBar* v = verticalScrollBar.get()) {
    mSubscribedV = verticalScrollBar;
    mTokenV = v->changed.Add([this] { OnVerticalBar(); });
  }
  if (engine::ScrollBar* h = horizontalScrollBar.get())
    h->SetAlpha(showScrollBars == ShowCondition::Always || shouldMoveHorizontally() ? 1.0f : 0.0f);
  if (engine::ScrollBar* v = verticalScrollBar.get())
    v->SetAlpha(showScrollBars == ShowCondition::Always || shouldMoveVertically() ? 1.0f : 0.0f);
  // Copied and cleared first, so the request is replayed once and anything recorded later is not
  // lost. It has to follow ResetPosition, which sets the BeginPosition that both jumps measure
  // from.
  SaveRefreshData saved = mSaveReData;
  mSaveReData = SaveRefreshData();
  if (saved.type == SaveRefreshType::toEnd)
    ToEnd();
  else if (saved.type == SaveRefreshType::toObject)
    MoveTo(saved.obj);
  // Nothing in this method binds the cells, so the callback receives them still parked unless a
  // listener or the callback itself adds items. Binding follows from FrameStep or from an add.
  if (OnScrollInitFinish) OnScrollInitFinish(mScrollBase);
}

// Removes the tokens from the bars that were actually subscribed to, since the public bar fields
// may have been reassigned meanwhile. Calling it twice is harmless because the references are
// reset.
void BetterScrollView::UnsubscribeBars() {
  if (engine::ScrollBar* h = mSubscribedH.get()) h->changed.Remove(mTokenH);
  if (engine::ScrollBar* v = mSubscribedV.get()) v->changed.Remove(mTokenV);
  mSubscribedH.reset();
  mSubscribedV.reset();
}

void BetterScrollView::OnDestroy() { UnsubscribeBars(); }

void BetterScrollView::UpdateRowCol() {
  auto n = static_cast<std::int32_t>(std::min<std::size_t>(mDataList.size(), 0x7fffffff));
  std::int32_t m = MaxPerNum;
  switch (movement) {
    case Movement::Horizontal:
      // MaxPerNum is the number of cells per line, at least 1 and no more than there are items. In
      // the vertical branch, 10 items with MaxPerNum 3 give 3 columns and (10 + 2) / 3 = 4 rows.
      mRowNum = std::max(1, std::min(m, n));
      mColNum = (n + mRowNum - 1) / mRowNum;
      break;
    case Movement::Vertical:
      mColNum = std::max(1, std::min(m, n));
      mRowNum = (n + mColNum - 1) / mColNum;
      break;
    default: {
      std::int32_t p = m;
      // Without a MaxPerNum the grid takes as many whole cells as fit the view: 500 wide with
      // cells of 200 gives 2 columns, or 1 if there is a single item.
      if (m < 1) {
        float w = mPanel ? mPanel->GetViewSize().x : 0;
        p = std::max(1, std::min(LineOf(w, std::max(1.0f, CellWidth)), n));
      }
      mColNum = p;
      mRowNum = (n + p - 1) / p;
      break;
    }
  }
  // Keeps running totals instead of single lengths: 100 and 150 are stored as 100 and 250. The
  // last entry is the whole content length, and the entry before an item is where that item is
  // placed. The callback runs again for every item on each recount.
  if (OnCalculationLength) {
    mListCalculationLen.clear();
    mListCalculationLen.reserve(mDataList.size());
    for (const void* item : mDataList) {
      float len = OnCalculationLength(item);
      if (!mListCalculationLen.empty()) len += mListCalculationLen.back();
      mListCalculationLen.push_back(len);
    }
  }
}

const engine::Bounds& BetterScrollView::bounds() {
  if (mCalculatedBounds) return mBounds;
  // Set before the listeners are told below, so that a listener asking for the bounds gets the new
  // rectangle instead of starting the calculation again.
  mCalculatedBounds = true;
  engine::Bounds before = mBounds;
  float cw = CellWidth, ch = CellHeight;
  float rows = static_cast<float>(std::max(1, mRowNum));
  float cols = static_cast<float>(std::max(1, mColNum));
  bool lengths = OnCalculationLength && !mListCalculationLen.empty();
  Vector3 lo, hi;
  if (!lengths) {
    // Cell positions are centres and the first cell sits at the origin, so the rectangle starts
    // half a cell to the left and above. Five columns of 200 and one row of 60 span x from -100 to
    // 900 and y from -30 to 30.
    lo = {-cw / 2, ch / 2 - rows * ch, 0};
    hi = {cols * cw - cw / 2, ch / 2, 0};
    mBounds.SetMinMax(lo, hi);
  } else if (movement == Movement::Vertical) {
    lo = {-cw / 2, ch / 2 - mListCalculationLen.back(), 0};
    hi = {cols * cw - cw / 2, ch / 2, 0};
    mBounds.SetMinMax(lo, hi);
  } else if (movement == Movement::Horizontal) {
    float first = mListCalculationLen.front();
    lo = {-first / 2, ch / 2 - rows * ch, 0};
    hi = {mListCalculationLen.back() - first / 2, ch / 2, 0};
    mBounds.SetMinMax(lo, hi);
  }
  mTrans = transform();
  // Presses and wheel steps only mark the bounds stale; telling the listeners again when
  // nothing changed would, on a release, make the centring companion undo its page turn.
  if (!mBoundsKnown || !(mBounds == before)) RaiseDragFinished();
  mBoundsKnown = true;
  return mBounds;
}

// The delegate runs first, then the valid handlers in list order. A handler must not add to or
// remove from onDragFinishedHandlers, because the loop is iterating over it.
void BetterScrollView::RaiseDragFinished() {
  onDragFinished();
  for (const engine::EventHandler& h : onDragFinishedHandlers)
    if (h.valid()) h.Invoke();
}

int BetterScrollView::BinarySearch(float key) const {
  int lo = 0, hi = static_cast<int>(mListCalculationLen.size());
  while (lo < hi) {
    int mid = (lo + hi) / 2;
    if (mListCalculationLen[static_cast<std::size_t>(mid)] < key)
      lo = mid + 1;
    else
      hi = mid - 1;
  }
  return std::max(lo, 0);
}

void BetterScrollView::UpdateCell() {
  if (mbReSetIng || !mPanel) return;
  Vector3 pos = mTrans->localPosition();
  float ox = std::max(0.0f, BeginPosition.x - pos.x);
  float oy = std::max(0.0f, pos.y - BeginPosition.y);
  bool lengths = static_cast<bool>(OnCalculationLength);
  std::int32_t x0 = 0, y0 = 0;
  if (!lengths) {
    x0 = LineOf(ox, CellW());
    y0 = LineOf(oy, CellH());
  } else if (movement == Movement::Vertical) {
    y0 = BinarySearch(oy);
  } else if (movement == Movement::Horizontal) {
    x0 = BinarySearch(ox);
  }
  // Moving within the same line changes nothing here. Callers that changed the data set mLastX and
  // mLastY to -1 first, a value no computed line has, to get past this test.
  if (x0 == mLastX && y0 == mLastY) return;
  mLastX = x0;
  mLastY = y0;
  ++mRebindCount;
  auto n = static_cast<std::int64_t>(mDataList.size());
  std::int64_t rows = std::max(1, mRowNum), cols = std::max(1, mColNum);
  for (std::size_t i = 0; i < mScrollBase.size(); ++i) {
    BetterScrollObject* cell = mScrollRefs[i].get();
    if (!cell) continue;
    auto k = static_cast<std::int64_t>(i);
    std::int64_t row, column, index;
    // Horizontal lists fill column by column, the others row by row. With 3 rows and x0 = 2, pool
    // cell 4 lands in column 2 + 4 / 3 = 3, row 4 % 3 = 1, and shows item 1 + 3 * 3 = 10.
    if (movement == Movement::Horizontal) {
      column = x0 + k / rows;
      row = y0 + k % rows;
      index = row + column * mRowNum;
    } else {
      row = y0 + k / cols;
      column = x0 + k % cols;
      index = column + row * mColNum;
    }
    engine::Transform* t = cell->trans();
    if (index >= n || index < 0) {
      // The index goes back to -1 without a notice, so the cell's OnChange runs when it is next
      // given an item, even the same one as before.
      cell->SetNullData();
      t->SetLocalPosition({kParked, kParked, kParked});
      continue;
    }
    auto at = static_cast<std::size_t>(index);
    // Total length of all earlier items, 0 for the first one.
    float before = at > 0 && at - 1 < mListCalculationLen.size() ? mListCalculationLen[at - 1] : 0;
    if (!lengths) {
      t->SetLocalPosition(
          {static_cast<float>(column) * CellWidth, -static_cast<float>(row) * CellHeight, 0});
    } else if (movement == Movement::Vertical) {
      t->SetLocalPosition({static_cast<float>(column) * CellWidth, -before, 0});
    } else if (movement == Movement::Horizontal) {
      t->SetLocalPosition({before, -static_cast<float>(row) * CellHeight, 0});
    }
    // The cell is notified only if its index changed. An item replaced under an unchanged index is
    // stored in the cell, but OnChange does not run.
    cell->SetData(static_cast<std::int32_t>(index), mDataList[at]);
  }
}

// Stores the pointer only, so the item must outlive its place in the list. Each call recounts the
// layout and all item lengths, which makes AddItemList the cheaper way to add many.
void BetterScrollView::AddItem(const void* item) {
  mDataList.push_back(item);
  if (mbReSetIng) return;
  // New items usually leave the first visible line unchanged, and UpdateCell would then return
  // without showing them.
  mLastX = mLastY = -1;
  UpdateRowCol();
  UpdateCell();
  UpdateScrollbars(true);
}

void BetterScrollView::AddItemList(const std::vector<const void*>* list) {
  // One refresh for the whole list: the cells end bound exactly as after item-by-item adds.
  if (list) mDataList.insert(mDataList.end(), list->begin(), list->end());
  if (mbReSetIng) return;
  mLastX = mLastY = -1;
  UpdateRowCol();
  UpdateCell();
  UpdateScrollbars(true);
}

void BetterScrollView::ClearData() {
  mDataList.clear();
  if (mbReSetIng) return;
  for (auto it = mScrollRefs.rbegin(); it != mScrollRefs.rend(); ++it) {
    BetterScrollObject* cell = it->get();
    if (!cell) continue;
    // Unlike SetNullData this runs OnChange on cells that were showing an item, with Data()
    // already null, so overrides have to accept null. The cells keep their places until the next
    // UpdateCell parks them.
    cell->SetData(-1, nullptr);
  }
  mLastX = mLastY = -1;
}

// Puts the content at relativePositionOnReset, where (0, 0) is the left and top end, and takes the
// resulting position as the zero point for later scrolling. An inactive view keeps its old
// BeginPosition.
void BetterScrollView::ResetPosition() {
  if (!isActiveAndEnabled()) return;
  mCalculatedBounds = false;
  SetDragAmount(relativePositionOnReset.x, relativePositionOnReset.y, false);
  // The first call moved the content and the clip window; this one leaves the content alone and
  // brings the bars up to date.
  SetDragAmount(relativePositionOnReset.x, relativePositionOnReset.y, true);
  BeginPosition = mTrans->localPosition();
}

// Rebinds from the current position. Cells that keep their index do not get OnChange.
void BetterScrollView::RefreshCurrent() {
  if (mbReSetIng) return;
  mLastX = mLastY = -1;
  UpdateCell();
}

void BetterScrollView::MoveTo(const void* item) {
  if (mbReSetIng) {
    // A single request is kept, so the last MoveTo or ToEnd made during a build wins.
    mSaveReData = {SaveRefreshType::toObject, item};
    return;
  }
  // Compares pointers and takes the first match, so a repeated item leads to its earliest place.
  // An item not in the list sends the view back to its start.
  auto it = std::find(mDataList.begin(), mDataList.end(), item);
  if (it == mDataList.end()) {
    ResetPosition();
    return;
  }
  auto k = static_cast<float>(it - mDataList.begin());
  Vector2 view = mPanel ? mPanel->GetViewSize() : Vector2();
  float d = 0;
  if (movement == Movement::Vertical) {
    float line = std::floor(k / static_cast<float>(std::max(1, mColNum)));
    d = std::min(CellHeight * line,
                 std::max(0.0f, CellHeight * static_cast<float>(mRowNum) - view.y));
  } else if (movement == Movement::Horizontal) {
    float line = std::floor(k / static_cast<float>(std::max(1, mRowNum)));
    d = std::min(CellWidth * line,
                 std::max(0.0f, CellWidth * static_cast<float>(mColNum) - view.x));
  }
  Vector3 target = BeginPosition;
  if (movement == Movement::Vertical) target.y += d;
  if (movement == Movement::Horizontal) target.x -= d;
  mLastX = mLastY = -1;
  MoveRelative(target - mTrans->localPosition());
}

void BetterScrollView::ToEnd() {
  if (mbReSetIng) {
    mSaveReData = {SaveRefreshType::toEnd, nullptr};
    return;
  }
  Vector2 view = mPanel ? mPanel->GetViewSize() : Vector2();
  float last = mListCalculationLen.empty() ? 0 : mListCalculationLen.back();
  float d = 0;
  if (movement == Movement::Vertical) {
    // Content shorter than the view gives 0, which is the start. Ten rows of 60 in a view of 400
    // move by 200.
    d = OnCalculationLength ? std::max(0.0f, last - view.y)
                            : std::max(0.0f, static_cast<float>(mRowNum) * CellHeight - view.y);
  } else if (movement == Movement::Horizontal) {
    d = OnCalculationLength ? std::max(0.0f, last - view.x)
                            : std::max(0.0f, static_cast<float>(mColNum) * CellWidth - view.x);
  }
  Vector3 target = BeginPosition;
  if (movement == Movement::Vertical) target.y += d;
  if (movement == Movement::Horizontal) target.x -= d;
  mLastX = mLastY = -1;
  MoveRelative(target - mTrans->localPosition());
}

engine::Transform* BetterScrollView::GetTransByIndex(int i) const {
  if (i < 0 || static_cast<std::size_t>(i) >= mScrollRefs.size()) return nullptr;
  BetterScrollObject* cell = mScrollRefs[static_cast<std::size_t>(i)].get();
  return cell ? cell->transform() : nullptr;
}

// Searches the pool for the cell bound to this index. Requiring Data() means that a null entry in
// the data list is not found.
engine::Transform* BetterScrollView::GetTransByItem(int item) const {
  if (item < 0 || static_cast<std::size_t>(item) >= mDataList.size()) return nullptr;
  for (const engine::Ref<BetterScrollObject>& ref : mScrollRefs) {
    BetterScrollObject* cell = ref.get();
    if (cell && cell->CurIndex() == item && cell->Data()) return cell->transform();
  }
  return nullptr;
}

// ---- motion ----

bool BetterScrollView::canMoveHorizontally() const {
  return movement == Movement::Horizontal || movement == Movement::Unrestricted ||
         (movement == Movement::Custom && customMovement.x != 0);
}

bool BetterScrollView::canMoveVertically() const {
  return movement == Movement::Vertical || movement == Movement::Unrestricted ||
         (movement == Movement::Custom && customMovement.y != 0);
}

// Soft clip edges count on both sides: content 480 wide with a softness of 15 needs 510 and so
// scrolls in a view of 500. Asking for the bounds may recompute them and notify the drag
// listeners.
bool BetterScrollView::shouldMoveHorizontally() {
  engine::WidgetPanel* p = mPanel.get();
  if (!p) return false;
  float size = bounds().size().x;
  if (p->hasClipping()) size += p->clipSoftness().x * 2;
  return size > p->GetViewSize().x;
}

bool BetterScrollView::shouldMoveVertically() {
  engine::WidgetPanel* p = mPanel.get();
  if (!p) return false;
  float size = bounds().size().y;
  if (p->hasClipping()) size += p->clipSoftness().y * 2;
  return size > p->GetViewSize().y;
}

// Compares the content's edges with the clip window at its present offset, and only on axes the
// view can move along. With disableDragIfFits off, the view can be dragged even when everything
// fits.
bool BetterScrollView::shouldMove() {
  if (!disableDragIfFits) return true;
  engine::WidgetPanel* p = mPanel.get();
  if (!p) return false;
  engine::Vector4 clip = p->finalClipRegion();
  const engine::Bounds& b = bounds();
  Vector3 lo = b.min(), hi = b.max();
  float hx = clip.z == 0 ? static_cast<float>(engine::Screen::width()) : clip.z * 0.5f;
  float hy = clip.w == 0 ? static_cast<float>(engine::Screen::height()) : clip.w * 0.5f;
  if (canMoveHorizontally() && (lo.x < clip.x - hx || hi.x > clip.x + hx)) return true;
  if (canMoveVertically() && (lo.y < clip.y - hy || hi.y > clip.y + hy)) return true;
  return false;
}

void BetterScrollView::SetCurrentMomentum(const Vector3& momentum) {
  mMomentum = momentum;
  // Lets AfterFrame coast even if the content fits, until the flag is next recomputed.
  mShouldMove = true;
}

// The content and the clip offset move by opposite amounts, so the visible window stays in place
// while the content slides beneath it. Changing one alone would carry the window away with the
// content.
void BetterScrollView::MoveRelative(const Vector3& relative) {
  mTrans->SetLocalPosition(mTrans->localPosition() + relative);
  if (engine::WidgetPanel* p = mPanel.get())
    p->SetClipOffset(p->clipOffset() - Vector2(relative.x, relative.y));
  UpdateScrollbars(false);
}

void BetterScrollView::MoveAbsolute(const Vector3& absolute) {
  // Subtracting the transformed origin removes the object's translation, leaving the world
  // movement expressed in its local units.
  Vector3 a = mTrans->InverseTransformPoint(absolute);
  Vector3 b = mTrans->InverseTransformPoint(Vector3());
  MoveRelative(a - b);
}

bool BetterScrollView::RestrictWithinBounds(bool instant) {
  return RestrictWithinBounds(instant, true, true);
}

bool BetterScrollView::RestrictWithinBounds(bool instant, bool horizontal, bool vertical) {
  engine::WidgetPanel* p = mPanel.get();
  if (!p) return false;
  const engine::Bounds& b = bounds();
  Vector3 lo = b.min(), hi = b.max();
  Vector3 c = p->CalculateConstrainOffset({lo.x, lo.y}, {hi.x, hi.y});
  if (!horizontal) c.x = 0;
  if (!vertical) c.y = 0;
  // Corrections of up to one unit are ignored. Blocked axes were zeroed above, so overshoot on
  // them alone does not count.
  if (c.sqrMagnitude() <= 1) return false;
  if (instant || dragEffect != DragEffect::MomentumAndSpring) {
    MoveRelative(c);
    mMomentum = Vector3();
    mScroll = 0;
  } else {
    // Whole-number targets let the content come to rest on whole units. The spring then moves the
    // object by itself, and AfterFrame makes the bars follow.
    Vector3 to = mTrans->localPosition() + c;
    to.x = Mathf::Round(to.x);
    to.y = Mathf::Round(to.y);
    engine::SpringMover::Begin(p->gameObject(), to, 13);
  }
  return true;
}

void BetterScrollView::DisableSpring() {
  if (auto* sp = GetComponent<engine::SpringMover>()) sp->SetEnabled(false);
}

// x runs from left to right and y from top to bottom, 0 to 1. With updateScrollbars false it moves
// both content and window, as the bars need; with true it sets only the window and refreshes the
// bars.
void BetterScrollView::SetDragAmount(float x, float y, bool updateScrollbars) {
  DisableSpring();
  engine::WidgetPanel* p = mPanel.get();
  if (!p) return;
  const engine::Bounds& b = bounds();
  Vector3 lo = b.min(), hi = b.max();
  if (lo.x == hi.x || lo.y == hi.y) return;
  engine::Vector4 clip = p->finalClipRegion();
  float cx = Mathf::Round(clip.x), cy = Mathf::Round(clip.y);
  float cw = Mathf::Round(clip.z), ch = Mathf::Round(clip.w);
  // Range of window centres that keeps the window inside the content. Content from -100 to 900 in
  // a window of 500 gives 150 to 650, so x = 0.5 centres it on 400. Softness widens the range, so
  // that end cells can clear the faded edge.
  float left = lo.x + cw * 0.5f, right = hi.x - cw * 0.5f;
  float bottom = lo.y + ch * 0.5f, top = hi.y - ch * 0.5f;
  if (p->hasClipping()) {
    left -= p->clipSoftness().x;
    right += p->clipSoftness().x;
    bottom -= p->clipSoftness().y;
    top += p->clipSoftness().y;
  }
  float ox = Mathf::Round(Mathf::Lerp(left, right, x));
  float oy = Mathf::Round(Mathf::Lerp(top, bottom, y));
  if (!updateScrollbars)
    mTrans->SetLocalPosition(mTrans->localPosition() + Vector3(cx - ox, cy - oy, 0));
  const engine::Vector4& base = p->baseClipRegion();
  p->SetClipOffset({ox - base.x, oy - base.y});
  if (updateScrollbars) UpdateScrollbars(false);
}

void BetterScrollView::UpdateScrollbars(bool recalculateBounds) {
  engine::WidgetPanel* p = mPanel.get();
  if (!p) return;
  engine::ScrollBar* hbar = horizontalScrollBar.get();
  engine::ScrollBar* vbar = verticalScrollBar.get();
  if (!hbar && !vbar) {
    if (recalculateBounds) mCalculatedBounds = false;
    return;
  }
  if (recalculateBounds) {
    mCalculatedBounds = false;
    mShouldMove = shouldMove();
  }
  const engine::Bounds& b = bounds();
  Vector3 lo = b.min(), hi = b.max();
  engine::Vector4 clip = p->finalClipRegion();
  if (hbar && lo.x < hi.x) {
    float e = clip.z * 0.5f;
    if (p->hasClipping()) e -= p->clipSoftness().x;
    float width = hi.x - lo.x;
    // Shares of the content hidden before and after the window. Content from -100 to 900 with a
    // window of 500 centred on 400 hides 0.25 on each side, so the bar size is 0.5 and its value
    // 0.5.
    float before = Mathf::Clamp01((clip.x - e - lo.x) / width);
    float after = Mathf::Clamp01((hi.x - e - clip.x) / width);
    float sum = before + after;
    // Setting the bar can raise its changed event, which would come back through OnHorizontalBar
    // and move the content.
    mIgnoreCallbacks = true;
    hbar->SetBarSize(1 - sum);
    hbar->SetValue(sum > 0.001f ? before / sum : 0);
    mIgnoreCallbacks = false;
  }
  if (vbar && lo.y < hi.y) {
    float e = clip.w * 0.5f;
    if (p->hasClipping()) e -= p->clipSoftness().y;
    float height = hi.y - lo.y;
    float below = Mathf::Clamp01((clip.y - e - lo.y) / height);
    float above = Mathf::Clamp01((hi.y - e - clip.y) / height);
    float sum = below + above;
    mIgnoreCallbacks = true;
    vbar->SetBarSize(1 - sum);
    // Inverted because the bar counts from the top while the hidden share is measured from the
    // bottom.
    vbar->SetValue(sum > 0.001f ? 1 - below / sum : 0);
    mIgnoreCallbacks = false;
  }
}

void BetterScrollView::OnHorizontalBar() {
  if (mIgnoreCallbacks) return;
  // Both bars are read whichever one changed, because SetDragAmount sets both axes. A missing bar
  // counts as 0, the left or top end.
  float x = horizontalScrollBar ? horizontalScrollBar->value() : 0;
  float y = verticalScrollBar ? verticalScrollBar->value() : 0;
  SetDragAmount(x, y, false);
}

void BetterScrollView::OnVerticalBar() { OnHorizontalBar(); }

void BetterScrollView::Press(bool pressed) {
  if (smoothDragStart && pressed) {
    mDragStarted = false;
    mDragStartOffset = Vector2();
  }
  if (!isActiveAndEnabled()) return;
  if (!pressed && mDragID == engine::PointerInput::currentTouchID()) mDragID = kNoDrag;
  // The bounds are measured afresh on press and release, so the decision whether the content can
  // move uses the current layout.
  mCalculatedBounds = false;
  mShouldMove = shouldMove();
  if (!mShouldMove) return;
  mPressed = pressed;
  if (pressed) {
    mMomentum = Vector3();
    mScroll = 0;
    DisableSpring();
    mLastPos = engine::PointerInput::lastWorldPosition();
    // Drags are projected onto this plane through the press point, facing along the object's own
    // axis, so the content follows the pointer on a tilted view too.
    mPlane = engine::Plane(mTrans->rotation() * Vector3(0, 0, -1), mLastPos);
    if (engine::WidgetPanel* p = mPanel.get()) {
      Vector2 co = p->clipOffset();
      p->SetClipOffset({Mathf::Round(co.x), Mathf::Round(co.y)});
    }
    Vector3 v = mTrans->localPosition();
    mTrans->SetLocalPosition({Mathf::Round(v.x), Mathf::Round(v.y), v.z});
    return;
  }
  engine::WidgetPanel* p = mPanel.get();
  if (restrictWithinPanel && p && p->hasClipping() && dragEffect == DragEffect::MomentumAndSpring)
    RestrictWithinBounds(false, canMoveHorizontally(), canMoveVertically());
  // With smoothDragStart, a press released without a drag raises nothing. The spring back has
  // already been started when listeners are told.
  if (!(smoothDragStart && !mDragStarted)) RaiseDragFinished();
}

void BetterScrollView::Drag() {
  if (!isActiveAndEnabled() || !mShouldMove) return;
  engine::PointerTouch* touch = engine::PointerInput::currentTouch();
  if (!touch) return;
  if (mDragID == kNoDrag) mDragID = touch->id;
  touch->clickNotification = engine::ClickNotification::BasedOnDelta;
  Vector2 at = touch->pos;
  if (smoothDragStart) {
    if (!mDragStarted) {
      mDragStarted = true;
      mDragStartOffset = touch->totalDelta;
    }
    // Removes the distance travelled before the drag began, so the content does not jump. With a
    // total delta of 12 at the start, a pointer at x = 112 is treated as 100.
    at -= mDragStartOffset;
  }
  engine::Camera* cam = engine::EventCamera::mainCamera();
  if (!cam) return;
  engine::Ray ray = cam->ScreenPointToRay(Vector3(at.x, at.y, 0));
  float dist = 0;
  if (!mPlane.Raycast(ray, dist)) return;
  Vector3 hit = ray.GetPoint(dist);
  Vector3 offset = hit - mLastPos;
  mLastPos = hit;
  if (offset.x != 0 || offset.y != 0) {
    // The axis lock applies to the object's own axes, so the world offset is turned into local
    // space, filtered and turned back.
    offset = mTrans->InverseTransformDirection(offset);
    switch (movement) {
      case Movement::Horizontal:
        offset.y = offset.z = 0;
        break;
      case Movement::Vertical:
        offset.x = offset.z = 0;
        break;
      case Movement::Unrestricted:
        offset.z = 0;
        break;
      case Movement::Custom:
        offset = {offset.x * customMovement.x, offset.y * customMovement.y, 0};
        break;
    }
    offset = mTrans->TransformDirection(offset);
  }
  // Each drag step adds 0.67 * momentumAmount * 0.01 of its offset: with the default 35, about
  // 0.23 of the movement.
  mMomentum = Vector3::Lerp(mMomentum, mMomentum + offset * (momentumAmount * 0.01f), 0.67f);
  engine::WidgetPanel* p = mPanel.get();
  if (iOSDragEmulation && p) {
    const engine::Bounds& b = bounds();
    Vector3 lo = b.min(), hi = b.max();
    Vector3 c = p->CalculateConstrainOffset({lo.x, lo.y}, {hi.x, hi.y});
    // Past an end by more than one unit, the content follows at 15 percent of the pointer and
    // momentum shrinks by the same factor on every step, so it resists instead of stopping.
    if (c.magnitude() > 1) {
      MoveAbsolute(offset * 0.15f);
      mMomentum *= 0.15f;
    } else {
      MoveAbsolute(offset);
    }
  } else {
    MoveAbsolute(offset);
  }
  if (restrictWithinPanel && p && p->hasClipping() && dragEffect != DragEffect::MomentumAndSpring)
    RestrictWithinBounds(true, canMoveHorizontally(), canMoveVertically());
}

void BetterScrollView::Scroll(float delta) {
  if (!isActiveAndEnabled() || scrollWheelFactor == 0) return;
  DisableSpring();
  mShouldMove = shouldMove();
  // Turning the wheel the other way discards what is left of the earlier direction, so the content
  // reverses at once.
  if (Mathf::Sign(mScroll) != Mathf::Sign(delta)) mScroll = 0;
  mScroll += delta * scrollWheelFactor;
}

float BetterScrollView::ScrollBarAlphaStep(engine::ScrollBar* bar, bool needed, float dt) {
  float a = bar->alpha();
  // A hidden bar fades in fully in a sixth of a second and out in a third. SetAlpha is skipped
  // when nothing changed.
  float next = needed ? Mathf::Clamp01(a + dt * 6) : Mathf::Clamp01(a - dt * 3);
  if (next != a) bar->SetAlpha(next);
  return next;
}

// Unscaled time keeps coasting and fading independent of the game's time scale.
void BetterScrollView::LateUpdate() { AfterFrame(engine::Time::unscaledDeltaTime()); }

void BetterScrollView::AfterFrame(float dt) {
  engine::ScrollBar* hbar = horizontalScrollBar.get();
  engine::ScrollBar* vbar = verticalScrollBar.get();
  if (showScrollBars != ShowCondition::Always && (hbar || vbar)) {
    bool needV = false, needH = false;
    // In WhenDragging mode the bars also stay visible while the content coasts, until momentum
    // falls to 0.01.
    if (!(showScrollBars == ShowCondition::WhenDragging && mDragID == kNoDrag &&
          mMomentum.magnitude() <= 0.01f)) {
      needV = shouldMoveVertically();
      needH = shouldMoveHorizontally();
    }
    if (hbar) ScrollBarAlphaStep(hbar, needH, dt);
    if (vbar) ScrollBarAlphaStep(vbar, needV, dt);
  }
  // The toolkit's spring moves this object on its own: the bars follow it.
  if (auto* sp = GetComponent<engine::SpringMover>(); sp && sp->enabled() && (hbar || vbar))
    UpdateScrollbars(false);
  if (mShouldMove && !mPressed) {
    Vector3 local;
    switch (movement) {
      case Movement::Horizontal:
      case Movement::Unrestricted:
        local = {mScroll * 0.05f, 0, 0};
        break;
      case Movement::Vertical:
        local = {0, mScroll * 0.05f, 0};
        break;
      case Movement::Custom:
        local = {mScroll * customMovement.x * 0.05f, mScroll * customMovement.y * 0.05f, 0};
        break;
    }
    // Wheel input becomes momentum, so it coasts and is restricted like a drag. On a horizontal or
    // unrestricted view the wheel moves the content sideways.
    mMomentum -= mTrans->TransformDirection(local);
    if (mMomentum.magnitude() > 0.0001f) {
      mScroll = engine::WidgetMath::SpringLerp(mScroll, 0, 20, dt);
      Vector3 step = engine::WidgetMath::SpringDampen(mMomentum, 9, dt);
      MoveAbsolute(step);
      engine::WidgetPanel* p = mPanel.get();
      if (restrictWithinPanel && p && p->hasClipping()) {
        UICenterBetterOnChild* center = centerOnChild.get();
        if (center && center->isActiveAndEnabled()) {
          if (center->nextPageThreshold != 0) {
            // The page turn's spring moves the content now. No coast ended: telling the
            // listeners would recentre on the child nearest now and undo the turn.
            mMomentum = Vector3();
            mScroll = 0;
            return;
          } else {
            // With no page threshold the companion picks its target anew on each coasting frame,
            // in place of the restriction at the ends.
            center->Recenter();
          }
        } else {
          RestrictWithinBounds(false, canMoveHorizontally(), canMoveVertically());
        }
      }
      // The coast ends once, on the frame where momentum drops below the threshold; later frames
      // skip this branch unless new momentum arrives.
      if (mMomentum.magnitude() < 0.0001f) RaiseDragFinished();
      return;
    }
    mScroll = 0;
    mMomentum = Vector3();
  } else {
    mScroll = 0;
  }
  // Called for its damping of mMomentum; the returned step is dropped, so the content does not
  // move. Holding the pointer still before letting go therefore leaves little or no coast.
  engine::WidgetMath::SpringDampen(mMomentum, 9, dt);
}

void BetterScrollView::Reflect(engine::Fields& f) {
  Component::Reflect(f);
  // The name onDragFinished stands for the handler list, not the delegate of that name. The
  // delegate, the two callbacks and centerOnChild are not listed and have to be set from code.
  f("movement", movement)("customMovement", customMovement)("scale", scale);
  f("relativePositionOnReset", relativePositionOnReset)("onDragFinished", onDragFinishedHandlers);
  f("TargetCell", TargetCell)("CellWidth", CellWidth)("CellHeight", CellHeight);
  f("MaxPerNum", MaxPerNum)("dragEffect", dragEffect)("restrictWithinPanel", restrictWithinPanel);
  f("disableDragIfFits", disableDragIfFits)("smoothDragStart", smoothDragStart);
  f("iOSDragEmulation", iOSDragEmulation)("scrollWheelFactor", scrollWheelFactor);
  f("momentumAmount", momentumAmount)("horizontalScrollBar", horizontalScrollBar);
  f("verticalScrollBar", verticalScrollBar)("showScrollBars", showScrollBars);
}

}  // namespace varnos
