#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <SDL_render.h>

#include "platform/render/RenderBackend.h"

namespace engine {

class Mesh;
class SdlWindow;

// Draws each camera's renderers, in the order handed over, as textured, vertex-coloured
// triangles through SDL_RenderGeometry: sprites, meshes and UI draw calls alike. Textures are
// copied to the renderer on first use (again when a texture's pixels change); render textures
// are target textures; a clipping panel's region is a clip rectangle. What SDL cannot express
// degrades to the nearest it can (see ShaderLook).
class SdlRenderBackend final : public RenderBackend {
 public:
  // How a shader's materials are drawn here.
  enum class Blend : std::uint8_t { Opaque, Alpha, Additive, Premultiplied, Skip };
  struct ShaderLook {
    Blend blend = Blend::Alpha;
    bool textured = true;
    bool vertexColors = true;
    int clips = 0;  // clip regions of a clipping variant ("Hidden/<shader> <n>")
  };
  static ShaderLook LookOf(std::string_view shaderName);

  explicit SdlRenderBackend(SdlWindow& window);
  ~SdlRenderBackend() override;

  void BeginFrame(std::uint64_t frame) override;
  void DrawCamera(const CameraDraw& draw) override;
  void Blit(const Texture* source, RenderTexture* destination, const Material* material) override;
  void EndFrame() override;

  // Keeps a copy of the next frame's picture (RGBA, rows top first) before it is shown.
  void CaptureNextFrame() { capture_ = true; }
  const std::vector<std::uint8_t>& captured() const { return captured_; }
  int capturedWidth() const { return capturedWidth_; }
  int capturedHeight() const { return capturedHeight_; }

  // What the last frame drew.
  int trianglesDrawn() const { return triangles_; }
  int renderersSkipped() const { return skipped_; }
  std::size_t texturesHeld() const { return textures_.size() + targets_.size(); }

 private:
  struct Held {
    SDL_Texture* texture = nullptr;
    std::weak_ptr<const Texture> owner;
    bool owned = false;
    std::uint32_t revision = 0;
    int width = 0;
    int height = 0;
    std::uint64_t used = 0;
  };
  SDL_Texture* TextureOf(const std::shared_ptr<const Texture>& texture);
  SDL_Texture* SourceOf(const Texture* texture);
  SDL_Texture* TargetOf(RenderTexture* texture);
  SDL_Texture* Upload(const Texture* texture, Held& held);
  void DrawMesh(const Mesh& mesh, const Renderer& renderer, const float* mvp, int width,
                int height);
  void Forget(std::unordered_map<const Texture*, Held>& map, bool all);

  SDL_Renderer* renderer_;
  SdlWindow& window_;
  std::unordered_map<const Texture*, Held> textures_;
  std::unordered_map<const Texture*, Held> targets_;
  std::vector<SDL_Vertex> verts_;
  std::vector<float> depth_;  // clip w of each vertex: a triangle behind the camera is dropped
  std::vector<int> indices_;
  std::uint64_t frame_ = 0;
  int triangles_ = 0;
  int skipped_ = 0;
  bool capture_ = false;
  std::vector<std::uint8_t> captured_;
  int capturedWidth_ = 0;
  int capturedHeight_ = 0;
};

}  // namespace engine
