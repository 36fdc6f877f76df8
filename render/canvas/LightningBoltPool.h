#pragma once

#include <memory>
#include <string_view>

#include "core/pools/ObjectPool.h"
#include "render/canvas/LightningBolt.h"

namespace varnos {

// Lightning bolts by their template path.
class LightningBoltPool final : public ObjectPool<LightningBolt> {
 public:
  // The current runtime's pool, made on first use.
  static LightningBoltPool& Instance();
  ~LightningBoltPool() override;

 protected:
  LightningBolt* OnCreateObject(std::string_view path) override;
  void OnResumeObject(LightningBolt* bolt) override;
  void OnRevertObject(LightningBolt* bolt) override;
  void OnDestoryObject(LightningBolt* bolt) override;

 private:
  LightningBoltPool() : ObjectPool("LightningBoltPool") {}
  struct Holder {
    std::unique_ptr<LightningBoltPool> mInstance;
  };
};

}  // namespace varnos
