#pragma once

#include <cstdint>

#include "platform/base/Ref.h"
#include "platform/render/Renderer.h"

namespace varnos {

// One renderer of a canvas with the order it had in its template (or was added with).
class RendererOrder {
 public:
  RendererOrder() = default;
  RendererOrder(engine::Renderer* renderer, std::int32_t def)
      : defSortingOrder(def), mRender(renderer) {}

  std::int32_t defSortingOrder = 0;

  engine::Renderer* render() const { return mRender.get(); }
  void SetRender(engine::Renderer* r) { mRender = r; }
  // 0 for a destroyed renderer.
  std::int32_t sortingOrder() const {
    engine::Renderer* r = mRender.get();
    return r ? r->sortingOrder() : 0;
  }
  // The renderer skips a write of its current value itself.
  void SetSortingOrder(std::int32_t order) {
    if (engine::Renderer* r = mRender.get()) r->SetSortingOrder(order);
  }

 private:
  engine::Ref<engine::Renderer> mRender;
};

}  // namespace varnos
