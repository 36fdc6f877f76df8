/*
 * Turns a canvas's layer, weight and cell into a sorting order and hands it to RenderOrder. Low
 * and high orders depend on the weight alone; an obstacle's order also depends on the visible
 * range, so it is recomputed when the range changes or the bound object enters another cell.
 * Following an object lasts until the canvas is disabled, reset, destroyed or bound to another
 * object.
 */
#include "render/canvas/CanvasBase.h"

#include "core/GridMap.h"
#include "core/Utils.h"
#include "render/canvas/CanvasOrderCtrl.h"

namespace varnos {

// A weight of value 3 gives 10 * 3 - 32768 = -32738.
std::int32_t CanvasBase::LowOrder(CanvasWeight weight) {
  return kLowStep * static_cast<std::int32_t>(weight) + kLowBase;
}

// The high band starts just above the obstacles: at cell index 0 a weight of value 3 gives 29990
// there, while the lowest high order is 30000.
std::int32_t CanvasBase::HighOrder(CanvasWeight weight) {
  return kHighStep * static_cast<std::int32_t>(weight) + kHighBase;
}

std::int32_t CanvasBase::ObstacleOrder(int x, int y, int minX, int minY, int maxX,
                                       CanvasWeight weight) {
  // Cells are numbered row by row from the range's corner, and a larger index draws further back.
  // With minX 10, maxX 20 and minY 5, cell (12, 7) has index 2 * 10 + 2 = 22, so weight value 1
  // gives 29960 + 10 - 880 = 29090. One index step is worth 40, more than a weight difference of
  // 3.
  long long index = (static_cast<long long>(y) - minY) * (static_cast<long long>(maxX) - minX) +
                    (static_cast<long long>(x) - minX);
  long long order =
      kObstacleBase + kObstacleStep * static_cast<long long>(weight) - kObstacleCell * index;
  return static_cast<std::int32_t>(order);
}

int CanvasBase::x() const { return Korbane::GridMap::GetX(mPos); }
int CanvasBase::y() const { return Korbane::GridMap::GetY(mPos); }

int CanvasBase::xPos() const {
  int xp = 0, yp = 0;
  Utils::TileXYToCoordinate(x(), y(), xp, yp);
  return xp;
}

int CanvasBase::yPos() const {
  int xp = 0, yp = 0;
  Utils::TileXYToCoordinate(x(), y(), xp, yp);
  return yp;
}

void CanvasBase::Awake() { trans_ = transform(); }

void CanvasBase::OnEnable() { SubscribeRange(); }

void CanvasBase::OnDisable() {
  UnsubscribeRange();
  // The binding stays; the following ends until the next bind.
  if (ICanvasSceneObj* f = followed_.get())
    f->actionCoordinateChange() -=
        ICanvasSceneObj::CoordinateChange::Handler(this, &CanvasBase::OnSceneObjPosChange);
  followed_.reset();
}

void CanvasBase::OnDestroy() { Unfollow(); }

void CanvasBase::SubscribeRange() {
  // The flag keeps the handler from being added twice.
  if (rangeSubscribed_) return;
  CanvasOrderCtrl::notifOrderChange() +=
      engine::Action<>::Handler(this, &CanvasBase::OnNotifOrderChange);
  rangeSubscribed_ = true;
}

void CanvasBase::UnsubscribeRange() {
  if (!rangeSubscribed_) return;
  rangeSubscribed_ = false;
  if (engine::Runtime::Current())
    CanvasOrderCtrl::notifOrderChange() -=
        engine::Action<>::Handler(this, &CanvasBase::OnNotifOrderChange);
}

void CanvasBase::Unfollow() {
  if (ICanvasSceneObj* f = followed_.get())
    f->actionCoordinateChange() -=
        ICanvasSceneObj::CoordinateChange::Handler(this, &CanvasBase::OnSceneObjPosChange);
  followed_.reset();
  sceneObj_.reset();
}

void CanvasBase::SetLowLayer(CanvasWeight weight) {
  mLayer = CanvasLayer::Low;
  mWeight = weight;
  RenderOrder(LowOrder(weight));
}

void CanvasBase::SetHighLayer(CanvasWeight weight) {
  mLayer = CanvasLayer::High;
  mWeight = weight;
  RenderOrder(HighOrder(weight));
}

void CanvasBase::PlaceObstacle(std::int32_t key, CanvasWeight weight) {
  mLayer = CanvasLayer::Obstacle;
  // Same cell and same weight mean the same order, so the renderers are left alone.
  if (key == mPos && weight == mWeight) return;
  mPos = key;
  mWeight = weight;
  OnNotifOrderChange();
}

void CanvasBase::SetObstacleLayer(int xPos, int yPos, CanvasWeight weight) {
  int cx = 0, cy = 0;
  Utils::CoordinationToTileXY(xPos, yPos, cx, cy);
  PlaceObstacle(Korbane::GridMap::GetPoint(cx, cy), weight);
}

void CanvasBase::SetObstacleLayer(int xPos, int yPos) { SetObstacleLayer(xPos, yPos, mWeight); }

void CanvasBase::SetObstacleLayer(ICanvasSceneObj* obj, CanvasWeight weight) {
  if (!obj) return;
  int cx = 0, cy = 0;
  Utils::CoordinationToTileXY(obj->xPos(), obj->yPos(), cx, cy);
  mLayer = CanvasLayer::Obstacle;
  // Let the previous object go, so that its moves stop reaching this canvas.
  Unfollow();
  // Must come after Unfollow, which clears both references. The second one records the
  // subscription, so OnDisable can end the following and still keep the bound object.
  sceneObj_ = obj;
  followed_ = obj;
  obj->actionCoordinateChange() +=
      ICanvasSceneObj::CoordinateChange::Handler(this, &CanvasBase::OnSceneObjPosChange);
  PlaceObstacle(Korbane::GridMap::GetPoint(cx, cy), weight);
}

void CanvasBase::OnNotifOrderChange() {
  if (mLayer != CanvasLayer::Obstacle) return;
  CanvasOrderCtrl* ctrl = CanvasOrderCtrl::instance();
  int minX = ctrl ? ctrl->minX() : 0, minY = ctrl ? ctrl->minY() : 0;
  int maxX = ctrl ? ctrl->maxX() : 0, maxY = ctrl ? ctrl->maxY() : 0;
  int cx = x(), cy = y();
  // Both ends of the range are inclusive. A canvas outside keeps its last order until a later
  // notice finds it inside; without a controller all bounds are 0 and only cell (0, 0) passes.
  if (cx < minX || cx > maxX || cy < minY || cy > maxY) return;
  RenderOrder(ObstacleOrder(cx, cy, minX, minY, maxX, mWeight));
}

void CanvasBase::ResetOrder() {
  switch (mLayer) {
    case CanvasLayer::Low:
      RenderOrder(LowOrder(mWeight));
      break;
    case CanvasLayer::High:
      RenderOrder(HighOrder(mWeight));
      break;
    case CanvasLayer::Obstacle: {
      CanvasOrderCtrl* ctrl = CanvasOrderCtrl::instance();
      // Without a controller the row stride is 0 and the index is just the column: column 3 at
      // weight value 0 gives 29960 - 120 = 29840.
      RenderOrder(ObstacleOrder(x(), y(), ctrl ? ctrl->minX() : 0, ctrl ? ctrl->minY() : 0,
                                ctrl ? ctrl->maxX() : 0, mWeight));
      break;
    }
  }
}

void CanvasBase::OnSceneObjPosChange(ICanvasSceneObj* obj, int /*lastX*/, int /*lastY*/) {
  // Ignores a notice from an object that is no longer the bound one, as after SetSceneObj has
  // replaced it.
  if (!obj || obj != sceneObj_.get()) return;
  int cx = 0, cy = 0;
  Utils::CoordinationToTileXY(obj->xPos(), obj->yPos(), cx, cy);
  std::int32_t key = Korbane::GridMap::GetPoint(cx, cy);
  // Movement within one tile leaves the key unchanged and needs no re-sort.
  if (key == mPos) return;
  mPos = key;
  OnNotifOrderChange();
}

void CanvasBase::ResetData() {
  mLayer = CanvasLayer::Low;
  mWeight = CanvasWeight::Weight1;
  mPos = 0;
  // Also detaches from the followed object, whose moves would otherwise keep changing the cell
  // just cleared.
  Unfollow();
}

// Does nothing by default, so a canvas without an override accepts orders with no effect.
void CanvasBase::RenderOrder(std::int32_t /*order*/) {}

}  // namespace varnos
