#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/base/Vector3.h"
#include "platform/physics/TriggerListener.h"
#include "render/canvas/CanvasBase.h"
#include "render/canvas/RendererOrder.h"

namespace engine {
class Collider;
}

namespace varnos {

// The canvas of an object drawn by ordinary renderers: spreads the canvas order over them,
// keeping the relative order they had in the template (equal defaults share an order, each rise
// adds one). Also the placing points, transparency, layer switch and trigger relays.
class CanvasRender : public CanvasBase, public engine::TriggerListener {
  ENGINE_COMPONENT(CanvasRender, CanvasBase)

 public:
  std::function<void(engine::Collider*)> triggerEnter;
  std::function<void(engine::Collider*)> triggerStay;
  std::function<void(engine::Collider*)> triggerExit;

  // The renderers ordered now, by default order ascending.
  const std::vector<RendererOrder>& renderOrders() const { return renderOrders_; }
  // The object's own renderers as found on waking.
  const std::vector<RendererOrder>& oneselfRenderOreder() const { return oneselfRenderOreder_; }

  void RenderOrder(std::int32_t order) override;
  void AddRenderer(engine::Renderer* renderer, std::int32_t sortingOrder);
  void RemoverRenderer(engine::Renderer* renderer);
  // The engine layer of every listed renderer's object.
  void SetLayer(int layer);
  // Positive when this canvas lies in a lower row, or the same row at a smaller column, than the
  // target.
  int SortRule(const CanvasRender& target) const;

  virtual void Alpha(float alpha);
  virtual engine::Vector3 GetHeadLocalPosition();
  virtual engine::Vector3 GetHeadPoint();
  virtual engine::Vector3 GetCenter();
  virtual engine::Vector3 GetFootPoint();

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerStay(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void SortByDefault();
  std::vector<RendererOrder> renderOrders_;
  std::vector<RendererOrder> oneselfRenderOreder_;
};

}  // namespace varnos
