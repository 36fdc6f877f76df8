#pragma once

#include "platform/render/Texture.h"

namespace engine {

enum class RenderTextureFormat { ARGB32, Depth };

// A texture cameras render into. Temporary ones come from RenderTexture::GetTemporary and go back
// with ReleaseTemporary; the runtime counts those in use.
class RenderTexture final : public Texture {
 public:
  RenderTexture(int width, int height, int depth, RenderTextureFormat format);

  int depth() const { return depth_; }
  RenderTextureFormat format() const { return format_; }
  bool temporary() const { return temporary_; }
  bool created() const { return created_; }
  void Create() { created_ = true; }
  void Release() { created_ = false; }

  // Depth is 0, 16 or 32 bits (other values are logged and taken as the next allowed one);
  // sizes are clamped to [1, 8192].
  static RenderTexture* GetTemporary(int width, int height, int depth = 0,
                                     RenderTextureFormat format = RenderTextureFormat::ARGB32);
  // Ends the texture; nothing for nullptr or a texture that is not a live temporary (logged).
  static void ReleaseTemporary(RenderTexture* texture);
  static int temporaryCount();

 private:
  friend class RenderSystem;
  int depth_;
  RenderTextureFormat format_;
  bool temporary_ = false;
  bool created_ = false;
};

}  // namespace engine
