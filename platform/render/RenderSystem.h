#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/Runtime.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderTexture.h"

namespace engine {

class Camera;
class FrameStepper;
class Material;
class RecordingRenderBackend;
class Renderer;

// The rendering state of one runtime: its renderers, cameras, animated things, temporary render
// textures, loaded materials, sorting layers, screen size and back end. Made on first use; the
// frame steps animation by game time at its Animation point and, after LateUpdate, hands every
// enabled camera's visible renderers in draw order to the back end, then tells renderers that
// came into or left every view.
class RenderSystem final : public RuntimeSystem {
 public:
  RenderSystem();
  ~RenderSystem() override;

  // The current runtime's (made on first use); a logic error without a runtime.
  static RenderSystem& Get();
  // nullptr without a runtime or before anything used rendering.
  static RenderSystem* Find();

  void OnFrame(FramePhase phase) override;

  RenderBackend& backend() { return *backend_; }
  // nullptr puts back a recording back end.
  void SetBackend(std::unique_ptr<RenderBackend> backend);
  // The back end when it is the recording one, else nullptr.
  RecordingRenderBackend* recording() { return recording_; }

  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  // Clamped to [1, 16384].
  void SetScreenSize(int width, int height);

  // Back to front; the first is "Default". Names not listed sort as the first.
  void SetSortingLayers(std::vector<std::string> names);
  int SortingLayerIndex(std::string_view name) const;
  std::uint32_t sortingLayerEpoch() const { return sortingLayerEpoch_; }

  void Add(Renderer* r);
  void Remove(Renderer* r);
  void Add(Camera* c);
  void Remove(Camera* c);
  void AddStepper(FrameStepper* s);
  void RemoveStepper(FrameStepper* s);
  // Every live camera, enabled or not, in the order they woke (entries may be nullptr while a
  // pass runs).
  const std::vector<Camera*>& cameras() const { return cameras_; }
  std::size_t rendererCount() const { return renderers_.size() - rendererHoles_; }

  // One camera now, outside the frame's pass when onDemand.
  void RenderCamera(Camera& camera, bool onDemand);

  RenderTexture* TakeTemporary(int width, int height, int depth, RenderTextureFormat format);
  void ReleaseTemporary(RenderTexture* texture);
  int temporaryCount() const { return static_cast<int>(temporaries_.size()); }

  std::shared_ptr<Material> LoadMaterial(std::string_view path);
  // The runtime's material under key, made by make on first use.
  std::shared_ptr<Material> CachedMaterial(std::string_view key,
                                           const std::function<std::shared_ptr<Material>()>& make);

  std::uint64_t frame() const { return frame_; }

 private:
  struct DrawItem {
    int layer;
    std::int32_t order;
    int queue;
    std::uint64_t seq;
    Renderer* renderer;
  };
  void Step();
  void Draw();
  void Collect(const Camera& camera);
  void DrawOne(Camera& camera, bool onDemand);
  void Notify();
  void Compact();

  std::unique_ptr<RenderBackend> backend_;
  RecordingRenderBackend* recording_ = nullptr;
  int screenWidth_ = 1280;
  int screenHeight_ = 720;
  std::vector<std::string> sortingLayers_{"Default"};
  std::uint32_t sortingLayerEpoch_ = 1;

  std::vector<Renderer*> renderers_;
  std::size_t rendererHoles_ = 0;
  std::uint64_t nextSeq_ = 1;
  std::vector<Camera*> cameras_;
  std::vector<FrameStepper*> steppers_;
  std::size_t stepperHoles_ = 0;

  std::vector<DrawItem> items_;
  std::vector<Renderer*> drawList_;
  std::vector<Camera*> cameraOrder_;
  std::vector<Renderer*> changed_;
  std::vector<std::unique_ptr<RenderTexture>> temporaries_;
  std::map<std::string, std::shared_ptr<Material>, std::less<>> materials_;
  std::uint64_t frame_ = 0;
};

}  // namespace engine
