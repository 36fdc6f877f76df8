#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "render/canvas/CanvasBase.h"
#include "ui/head/UIPanelOrder.h"

namespace varnos {

// Base of the UI widget trees drawn in the map above actors and objects: a map canvas that
// spreads its sorting order over its own panels, and completes (back to its pool) a duration
// after Play when it has one.
class UIHeadBase : public CanvasBase {
  ENGINE_COMPONENT(UIHeadBase, CanvasBase)
 public:
  std::vector<UIPanelOrder> renderOrders;
  // Seconds after Play; 0 or less never completes by itself.
  float duration = 0;
  std::function<void(UIHeadBase*)> actionComplete;
  float start = 0;

  // Active, enabled panels take the orders from the given one upwards, in template order.
  void RenderOrder(std::int32_t order) override;
  virtual void Play();
  virtual void Complete();
  virtual void Tick();

  void Reflect(engine::Fields& f) override;

 protected:
  void Awake() override;
  void Update() override { Tick(); }
  // Collects the panels by their template order.
  virtual void Wake();
};

}  // namespace varnos
