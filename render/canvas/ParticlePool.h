#pragma once

#include <memory>
#include <string_view>

#include "core/pools/ObjectPool.h"
#include "render/canvas/ParticleCtrl.h"

namespace varnos {

// The pool of effects keyed by resource path. An effect that ends goes back by itself (unless
// its template destroys it); the common effects are made before the first map needs them. The
// pool never trims.
class ParticlePool final : public ObjectPool<ParticleCtrl> {
 public:
  // The current runtime's pool, made on first use.
  static ParticlePool& Instance();
  ~ParticlePool() override;

  // Tops the waiting effects of a path up to count (no limit check); nothing for an empty path.
  void Preload(std::string_view path, int count);
  // The effects of the login preload list, fewer on a low-end device.
  void PreloadLogin();

  // The number of effects of a path waiting now.
  int waitingCount(std::string_view path);

 protected:
  ParticleCtrl* OnCreateObject(std::string_view path) override;
  void OnResumeObject(ParticleCtrl* effect) override;
  void OnRevertObject(ParticleCtrl* effect) override;
  void OnDestoryObject(ParticleCtrl* effect) override;

 private:
  ParticlePool() : ObjectPool("ParticlePool") {}
  struct Holder {
    std::unique_ptr<ParticlePool> mInstance;
  };
};

}  // namespace varnos
