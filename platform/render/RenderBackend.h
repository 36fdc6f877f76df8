#pragma once

#include <cstdint>
#include <span>

namespace engine {

class Camera;
class Material;
class Renderer;
class RenderTexture;
class Texture;

// One camera's view of a frame: its visible renderers, back to front.
struct CameraDraw {
  const Camera* camera = nullptr;
  RenderTexture* target = nullptr;  // nullptr: the screen
  std::span<Renderer* const> renderers;
  bool onDemand = false;  // Camera::Render outside the frame's pass
  // The camera's image effects run next, and may change or end what was handed over.
  bool effectsFollow = false;
};

// Where the frame goes. Once per frame the runtime's render step calls BeginFrame, DrawCamera for
// each enabled camera by depth, then EndFrame; Camera::Render and Graphics::Blit call in between
// frames too. The default back end records (RecordingRenderBackend); a drawing one reads the
// renderers' meshes, materials and textures. The renderers DrawCamera is handed stay alive
// until EndFrame (the span only during the call), unless effectsFollow says that game code
// runs before the next call.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual void BeginFrame(std::uint64_t /*frame*/) {}
  virtual void DrawCamera(const CameraDraw& draw) = 0;
  virtual void Blit(const Texture* /*source*/, RenderTexture* /*destination*/,
                    const Material* /*material*/) {}
  virtual void EndFrame() {}
};

}  // namespace engine
