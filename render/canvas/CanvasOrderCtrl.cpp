/*
 * Turns the camera's view into a clamped range of map cells and announces when that range changes.
 * SetCamera stores the camera and map and takes the first range; after that AfterFrame recomputes
 * it when the zoom or the camera transform has changed. Both go through GetViewRange, which
 * projects two opposite screen corners onto the ground, and both keep the result as two packed
 * points that the accessors unpack.
 */
#include "render/canvas/CanvasOrderCtrl.h"

#include <algorithm>

#include "core/GridMap.h"
#include "core/Utils.h"
#include "platform/base/Plane.h"
#include "platform/objects/PerRuntime.h"
#include "platform/objects/RuntimeInstance.h"
#include "platform/objects/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace varnos {

namespace {
engine::RuntimeInstance<CanvasOrderCtrl> gInstance;
engine::PerRuntime<engine::Action<>> gNotice;

// The tile under the screen point on the ground plane z = 0.
void GroundTile(engine::Camera* camera, float sx, float sy, int& cx, int& cy) {
  cx = 0;
  cy = 0;
  engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(sx, sy, 0));
  engine::Plane ground(engine::Vector3(0, 0, 1), engine::Vector3::zero());
  float enter = 0;
  ground.Raycast(ray, enter);
  Utils::PointToTileXY(ray.GetPoint(enter), cx, cy);
}
}  // namespace

CanvasOrderCtrl* CanvasOrderCtrl::instance() { return gInstance.get(); }

engine::Action<>& CanvasOrderCtrl::notifOrderChange() { return gNotice.get(); }

void CanvasOrderCtrl::Awake() { gInstance = engine::Ref<CanvasOrderCtrl>(this); }

int CanvasOrderCtrl::minX() const { return Korbane::GridMap::GetX(minPos_); }
int CanvasOrderCtrl::minY() const { return Korbane::GridMap::GetY(minPos_); }
int CanvasOrderCtrl::maxX() const { return Korbane::GridMap::GetX(maxPos_); }
int CanvasOrderCtrl::maxY() const { return Korbane::GridMap::GetY(maxPos_); }

// Both references must be stored before the range is computed, because GetViewRange reads them. No
// notice is raised here.
void CanvasOrderCtrl::SetCamera(ICanvasCamera* camera, ICanvasTileMap* map) {
  followCamera_ = camera;
  tileMap_ = map;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  GetViewRange(x0, y0, x1, y1);
  minPos_ = Korbane::GridMap::GetPoint(x0, y0);
  maxPos_ = Korbane::GridMap::GetPoint(x1, y1);
  if (ICanvasCamera* c = followCamera_.get()) cameraSize_ = c->pixelsPerMeter();
}

void CanvasOrderCtrl::GetViewRange(int& minX, int& minY, int& maxX, int& maxY) const {
  minX = minY = maxX = maxY = 0;
  ICanvasTileMap* map = tileMap_.get();
  ICanvasCamera* follow = followCamera_.get();
  engine::Camera* camera = follow ? follow->followCamera() : nullptr;
  if (!map || !camera) return;
  int w = map->width();
  int h = map->height();
  int cx = 0, cy = 0;
  GroundTile(camera, 0, 0, cx, cy);
  // The lower corner is widened and may end at -1, one cell outside the map. For a corner tile of
  // (10, 7) on a large map, minX is 10 + 1 - 1 - 1 = 9 and minY is 7 - 4 - 1 = 2.
  minX = std::clamp(cx + (cy & 1) - 1, 0, std::max(w, 0)) - 1;
  minY = std::clamp(cy - 4, 0, std::max(h, 0)) - 1;
  GroundTile(camera, static_cast<float>(engine::Screen::width()),
             static_cast<float>(engine::Screen::height()), cx, cy);
  // An odd row takes one more column on this side; the upper bounds may equal the map's width and
  // height, but not exceed them.
  maxX = std::clamp(cy % 2 == 1 ? cx + 1 : cx, 0, std::max(w, 0));
  maxY = std::clamp(cy, 0, std::max(h, 0));
  // Bound the range so that every obstacle order inside it stays in its band: the largest index
  // is (maxY - minY + 1) x (maxX - minX) (the row stride leaves the +1 to the rows).
  long long stride = static_cast<long long>(maxX) - minX;
  if (stride > kMaxObstacleIndex) {
    maxX = minX + kMaxObstacleIndex;
    stride = kMaxObstacleIndex;
  }
  // An empty or inverted column range skips this step, which also avoids dividing by zero. With
  // minX 9, maxX 29 and minY 2, the stride is 20 and 1567 / 20 gives 78 rows, so maxY is cut to 79
  // at most and the largest index is 78 x 20 = 1560.
  if (stride > 0) {
    long long rows = kMaxObstacleIndex / stride;  // at least 1
    if (static_cast<long long>(maxY) - minY + 1 > rows) maxY = static_cast<int>(minY + rows - 1);
  }
}

void CanvasOrderCtrl::LateUpdate() { AfterFrame(); }

void CanvasOrderCtrl::AfterFrame() {
  ICanvasCamera* camera = followCamera_.get();
  if (!camera) return;
  engine::Transform* t = camera->cameraTransform();
  float size = camera->pixelsPerMeter();
  // The cheap test comes first: with the same zoom and an unmoved transform no projection is done.
  // A camera without a transform is followed by zoom alone.
  if (size == cameraSize_ && (!t || !t->hasChanged())) return;
  // The flag is cleared by hand, otherwise later frames would keep recomputing the range for a
  // move already handled.
  if (t) t->SetHasChanged(false);
  cameraSize_ = size;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  GetViewRange(x0, y0, x1, y1);
  std::int32_t lo = Korbane::GridMap::GetPoint(x0, y0);
  std::int32_t hi = Korbane::GridMap::GetPoint(x1, y1);
  // Movement that leaves both corner cells the same ends here, so canvases are not reordered for
  // it.
  if (lo == minPos_ && hi == maxPos_) return;
  minPos_ = lo;
  maxPos_ = hi;
  // The new range is stored before the notice goes out, so handlers that read it through the
  // instance see the current cells.
  if (engine::Action<>* notice = gNotice.find()) (*notice)();
}

}  // namespace varnos
