#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/pools/ObjectPool.h"
#include "render/canvas/SpriteCanvas.h"

namespace varnos {

// Sprite canvases keyed by template, collection and sprite ("<template>#<collection>#<sprite>"),
// so that one key always yields a canvas already showing its sprite.
class SpriteCanvasPool final : public ObjectPool<SpriteCanvas> {
 public:
  static constexpr const char* kCanvasPath = "Prefabs/SpriteCanvas/SpriteCanvas";
  static constexpr const char* kAlphaPath = "Prefabs/SpriteCanvas/SpriteCanvasAlpha";

  // The current runtime's pool, made on first use.
  static SpriteCanvasPool& Instance();
  ~SpriteCanvasPool() override;

  SpriteCanvas* GetSpriteCanvas(std::string_view collectionName, int spriteId);
  SpriteCanvas* GetSpriteCanvas(std::string_view collectionName, std::string_view spriteName);
  SpriteCanvas* GetSpriteCanvasAlpha(std::string_view collectionName, int spriteId);
  SpriteCanvas* GetSpriteCanvasAlpha(std::string_view collectionName, std::string_view spriteName);

  static std::string Key(std::string_view path, std::string_view collectionName,
                         std::string_view sprite);

 protected:
  SpriteCanvas* OnCreateObject(std::string_view key) override;
  void OnResumeObject(SpriteCanvas* canvas) override;
  void OnRevertObject(SpriteCanvas* canvas) override;
  void OnDestoryObject(SpriteCanvas* canvas) override;

 private:
  SpriteCanvasPool() : ObjectPool("SpriteCanvasPool") {}
  struct Holder {
    std::unique_ptr<SpriteCanvasPool> mInstance;
  };
};

}  // namespace varnos
