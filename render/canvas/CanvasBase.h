#pragma once

#include <cstdint>

#include "platform/objects/Component.h"
#include "render/canvas/CanvasLayer.h"
#include "render/canvas/CanvasWeight.h"
#include "render/canvas/ICanvasSceneObj.h"
#include "render/canvas/LinkedRef.h"

namespace varnos {

// Base of everything drawn on a tile map: a draw layer, a weight and a cell (tile column and
// row packed as a tile key). The sorting order is a pure function of the three and, for the
// obstacle layer, of the visible cell range of CanvasOrderCtrl; subclasses spread it over their
// renderers in RenderOrder.
class CanvasBase : public engine::Component {
  ENGINE_COMPONENT(CanvasBase, engine::Component)

 public:
  // Band bases and steps of the three layers.
  static constexpr std::int32_t kLowBase = -32768;
  static constexpr std::int32_t kLowStep = 10;
  static constexpr std::int32_t kObstacleBase = 29960;
  static constexpr std::int32_t kObstacleStep = 10;
  static constexpr std::int32_t kObstacleCell = 40;
  static constexpr std::int32_t kHighBase = 30000;
  static constexpr std::int32_t kHighStep = 40;

  static std::int32_t LowOrder(CanvasWeight weight);
  static std::int32_t HighOrder(CanvasWeight weight);
  // The row stride is maxX - minX on purpose: the last cell of a row shares its index with the
  // first of the next. 64-bit inside, so that no range wraps the result.
  static std::int32_t ObstacleOrder(int x, int y, int minX, int minY, int maxX,
                                    CanvasWeight weight);

  CanvasLayer layer() const { return mLayer; }
  CanvasWeight weight() const { return mWeight; }
  std::int32_t pos() const { return mPos; }
  int x() const;
  int y() const;
  int xPos() const;
  int yPos() const;
  ICanvasSceneObj* sceneObj() const { return sceneObj_.get(); }
  engine::Transform* trans() const { return trans_; }

  void SetLowLayer(CanvasWeight weight);
  void SetHighLayer(CanvasWeight weight);
  void SetObstacleLayer(int xPos, int yPos, CanvasWeight weight);
  void SetObstacleLayer(int xPos, int yPos);
  // Follows the object's later moves; a previously bound object is let go.
  void SetObstacleLayer(ICanvasSceneObj* obj, CanvasWeight weight);
  // Binds the object the canvas draws, without following its moves.
  void SetSceneObj(ICanvasSceneObj* obj) { sceneObj_ = obj; }

  // The range notice: re-sorts an obstacle canvas inside the visible range.
  void OnNotifOrderChange();
  // Re-applies the current layer's order without the range test.
  void ResetOrder();
  void OnSceneObjPosChange(ICanvasSceneObj* obj, int lastX, int lastY);

  // Low layer, weight 1, cell (0, 0), no bound object; no order is applied.
  virtual void ResetData();
  virtual void RenderOrder(std::int32_t order);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void PlaceObstacle(std::int32_t key, CanvasWeight weight);
  void Unfollow();
  void SubscribeRange();
  void UnsubscribeRange();

  CanvasLayer mLayer = CanvasLayer::Low;
  CanvasWeight mWeight = CanvasWeight::Weight0;
  std::int32_t mPos = 0;
  engine::Transform* trans_ = nullptr;
  LinkedRef<ICanvasSceneObj> sceneObj_;
  // The object whose coordinate change this canvas is attached to, if any.
  LinkedRef<ICanvasSceneObj> followed_;
  bool rangeSubscribed_ = false;
};

}  // namespace varnos
