#pragma once

#include <memory>
#include <string_view>

#include "core/pools/ObjectPool.h"
#include "render/canvas/ActorCanvas.h"

namespace varnos {

// Actor models keyed by their template path (ModelInfo::actorPath). Only the first limitNum
// paths ever used keep waiting models: every return trims the later ones.
class ActorCanvasPool final : public ObjectPool<ActorCanvas> {
 public:
  static constexpr std::int32_t kLimit = 40;
  static constexpr std::int32_t kLowDeviceLimit = 10;

  // The current runtime's pool, made on first use.
  static ActorCanvasPool& Instance();
  ~ActorCanvasPool() override;

  // The start-up limit: fewer kept paths on a low-end device.
  void SetDeviceLimit(bool lowDevice) { SetLimitNum(lowDevice ? kLowDeviceLimit : kLimit); }

  // Destroys the waiting models of every path past the first limitNum used.
  void UpdatePool() override;

  // Unused; kept with the pool's state.
  float mLastTime = 0;

 protected:
  ActorCanvas* OnCreateObject(std::string_view path) override;
  void OnResumeObject(ActorCanvas* canvas) override;
  void OnRevertObject(ActorCanvas* canvas) override;
  void OnDestoryObject(ActorCanvas* canvas) override;

 private:
  ActorCanvasPool() : ObjectPool("ActorCanvasPool") {}
  struct Holder {
    std::unique_ptr<ActorCanvasPool> mInstance;
  };
};

}  // namespace varnos
