#pragma once

#include <cstdint>

#include "platform/base/Delegate.h"
#include "platform/objects/Component.h"
#include "render/canvas/ICanvasCamera.h"
#include "render/canvas/ICanvasTileMap.h"
#include "render/canvas/LinkedRef.h"

namespace varnos {

// Tracks the follow camera's visible cell range and tells every enabled canvas when it changed.
// One per map scene, on the tile map's object; the last one woken is the current runtime's
// `instance`, whose range every obstacle order reads.
class CanvasOrderCtrl : public engine::Component {
  ENGINE_COMPONENT(CanvasOrderCtrl, engine::Component)

 public:
  // The visible range is trimmed so that no cell inside it has a larger obstacle index than
  // this: 29960 - 40 x 1567 = -32720 stays above the low band's top (-32768 + 30).
  static constexpr std::int32_t kMaxObstacleIndex = 1567;

  // The controller that woke last in the current runtime, or nullptr.
  static CanvasOrderCtrl* instance();
  // The range-change notice of the current runtime.
  static engine::Action<>& notifOrderChange();

  void SetCamera(ICanvasCamera* camera, ICanvasTileMap* tileMap);
  // Without a tile map all four are 0.
  void GetViewRange(int& minX, int& minY, int& maxX, int& maxY) const;

  ICanvasCamera* followCamera() const { return followCamera_.get(); }
  ICanvasTileMap* tileMap() const { return tileMap_.get(); }
  std::int32_t minPos() const { return minPos_; }
  std::int32_t maxPos() const { return maxPos_; }
  float cameraSize() const { return cameraSize_; }
  int minX() const;
  int minY() const;
  int maxX() const;
  int maxY() const;
  int centerX() const { return (minX() + maxX()) >> 1; }
  int centerY() const { return (minY() + maxY()) >> 1; }
  int tileSize() const { return (maxX() - minX()) * (maxY() - minY()); }

  // The after-frame step (LateUpdate), callable directly by benchmarks.
  void AfterFrame();

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  LinkedRef<ICanvasCamera> followCamera_;
  LinkedRef<ICanvasTileMap> tileMap_;
  std::int32_t minPos_ = 0;
  std::int32_t maxPos_ = 0;
  float cameraSize_ = 0;
};

}  // namespace varnos
