/*
 * Declares a pool in which taking and returning a canvas both use one fixed key, so all its
 * canvases are interchangeable and carry no sprite of their own.
 */
#pragma once

#include <memory>
#include <string_view>

#include "core/pools/ObjectPool.h"
#include "render/canvas/SpriteAnimCanvas.h"

namespace varnos {

// Animated sprite canvases under one key; the caller sets collection, sprite, library and clip.
class SpriteAnimCanvasPool final : public ObjectPool<SpriteAnimCanvas> {
 public:
  // Serves both as the pool key and as the template path that OnCreateObject instantiates.
  static constexpr const char* kPath = "Prefabs/SpriteCanvas/SpriteAnimCanvas";

  static SpriteAnimCanvasPool& Instance();
  ~SpriteAnimCanvasPool() override;

  SpriteAnimCanvas* GetSpriteAnimCanvas() { return GetObject(kPath); }
  void RevertSprite(SpriteAnimCanvas* animCanvas) { RevertObject(kPath, animCanvas, true); }

 protected:
  SpriteAnimCanvas* OnCreateObject(std::string_view key) override;
  void OnResumeObject(SpriteAnimCanvas* canvas) override;
  void OnRevertObject(SpriteAnimCanvas* canvas) override;
  void OnDestoryObject(SpriteAnimCanvas* canvas) override;

 private:
  SpriteAnimCanvasPool() : ObjectPool("SpriteAnimCanvasPool") {}
  // The runtime's service lookup creates this holder, while the pool's private constructor stays
  // reachable only from Instance.
  struct Holder {
    std::unique_ptr<SpriteAnimCanvasPool> mInstance;
  };
};

}  // namespace varnos
