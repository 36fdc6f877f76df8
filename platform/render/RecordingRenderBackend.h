#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/RenderBackend.h"

namespace engine {

// The default back end: keeps what the last frame drew (each camera's renderers in draw order,
// with the sorting order they had), for tests and headless runs. Its buffers are reused, so a
// steady frame allocates nothing.
class RecordingRenderBackend final : public RenderBackend {
 public:
  struct Draw {
    const Renderer* renderer;
    std::int32_t instanceId;
    std::int32_t sortingOrder;
  };
  struct CameraRecord {
    const Camera* camera = nullptr;
    const RenderTexture* target = nullptr;
    bool onDemand = false;
    std::vector<Draw> draws;
  };

  void BeginFrame(std::uint64_t frame) override;
  void DrawCamera(const CameraDraw& draw) override;
  void Blit(const Texture* source, RenderTexture* destination, const Material* material) override;
  void EndFrame() override { ++framesEnded_; }

  // The camera draws since the last BeginFrame (on-demand renders included).
  std::span<const CameraRecord> cameras() const { return {records_.data(), used_}; }
  // The first record of that camera, or nullptr.
  const CameraRecord* Find(const Camera* camera) const;
  std::uint64_t frame() const { return frame_; }
  int framesEnded() const { return framesEnded_; }
  int blits() const { return blits_; }

 private:
  std::vector<CameraRecord> records_;
  std::size_t used_ = 0;
  std::uint64_t frame_ = 0;
  int framesEnded_ = 0;
  int blits_ = 0;
};

}  // namespace engine
